#include "app/app_main.hpp"

#include <QFont>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_session.hpp"
#include "app/automation/frame_watch.hpp"
#include "app/automation/script_runner.hpp"
#include "app/control_list.hpp"
#include "app/font_warmup.hpp"
#include "app/run_environment.hpp"
#include "build_settings.hpp"
#include "core/platform/platform.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/selfcheck/self_test_cases.hpp"
#include "core/session/session.hpp"

namespace Orvanti::app {

namespace {

// A usage exit means the options, the script or the environment were refused before Qt started; a
// failure exit covers a window that cannot open, a session that did not load and a run that went
// wrong.
constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// Twenty images: five screens in four languages.
constexpr int store_images = 20;
const int self_test_cases = static_cast<int>(selfcheck::case_count());
// Two minutes for the whole run, counted from when the event loop can fire the timer, so a capture
// that never reports back cannot hang the process.
constexpr int store_run_limit_ms = 120'000;

// Without a window to open, the run says how to get one, in one line,
// instead of ending in Qt's own abort.
bool window_can_start() {
    const std::string problem = window_platform_problem();
    if (problem.empty()) return true;
    std::fprintf(stderr,
                 "proporzioni: %s; run it under xvfb-run, or through scripts/run.sh (which serves "
                 "it over VNC on localhost:5900), or use --selftest, --store-screenshots or "
                 "--script, which run offscreen\n",
                 problem.c_str());
    return false;
}

}  // namespace

void prepare_application() {
    QGuiApplication::setOrganizationName("Proporzioni");
    QGuiApplication::setApplicationName("proporzioni");
    // The desktop finds the window's entry, and so its name and icon, by this.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(build_settings::desktop_app_id));
    // DejaVu has every symbol the app writes: √ ─ ∙ ✓ ² ³ ⁴ ← ⚙ and the accents.
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

namespace {

// Runs once the first screen is in place and its first frame was presented.
void after_first_frame(AppSession& session, const std::function<void()>& then) {
    // The helper object is the connection's context, so deleting it makes this a one-time handler.
    // That deletion also destroys the lambda with its captures, which is why the callback is
    // copied to the stack before the delete and called after it.
    auto* once = new QObject(&session);
    QObject::connect(&session.platform(), &QtPlatform::framePresented, once, [once, then] {
        const std::function<void()> run = then;  // the connection goes with `once`
        delete once;
        run();
    });
    // Asks for a new frame, since a scene at rest presents none and the callback would keep
    // waiting.
    session.window().update();
}

// Every line of the developer log goes to stdout once, in order (headings,
// verdicts, the time), then the summary; none of them to stderr.
int run_selftest(AppSession& session) {
    int correct = 0;
    int wrong = 0;
    session.platform().dev_log_to_stderr = false;
    // Connected before the session starts so that early lines are printed too. There is no context
    // object, so the lambda runs directly inside the emit, and the counters are up to date when
    // the tap returns.
    const QMetaObject::Connection log = QObject::connect(&session.platform(), &QtPlatform::logged,
                                                         [&](LogLevel, const std::string& line) {
                                                             std::printf("%s\n", line.c_str());
                                                             if (line == "Corretto") ++correct;
                                                             if (line == "Errato") ++wrong;
                                                         });
    session.start();
    session.platform().navigator().tap_overlay("testa");
    // The lambda refers to the local counters, so it has to be cut off before they go out of
    // scope; the session outlives this function and may still log.
    QObject::disconnect(log);
    std::printf("%d of %d cases correct\n", correct, self_test_cases);
    std::fflush(stdout);
    // Both conditions matter: a case that logged no verdict leaves the correct count short, and a
    // wrong verdict fails the run even if the correct count is reached.
    return correct == self_test_cases && wrong == 0 ? exit_ok : exit_failure;
}

int run_store_screenshots(AppSession& session, QGuiApplication& app) {
    const StoreSize& size = *session.options().store_screenshots;
    session.platform().session().screenshot_base_folder = session.options().out_dir;
    int written = 0;
    int failed = 0;
    QObject::connect(&session.platform(), &QtPlatform::captured, &app,
                     [&](bool ok) { ok ? ++written : ++failed; });
    session.start();
    after_first_frame(session, [&] {
        const platform::Outcome tapped = session.platform().navigator().tap_overlay(size.control);
        if (!tapped) {
            std::fprintf(stderr, "proporzioni: %s\n", tapped.message.c_str());
            app.exit(exit_failure);
        }
    });
    QObject::connect(&session.platform(), &QtPlatform::framePresented, &app, [&] {
        if (written + failed >= store_images && session.platform().frames().idle())
            app.exit(failed == 0 ? exit_ok : exit_failure);
    });
    QTimer::singleShot(store_run_limit_ms, &app, [&] {
        std::fprintf(stderr, "proporzioni: the screenshot run did not end\n");
        app.exit(exit_failure);
    });
    const int status = app.exec();
    std::printf("%d images written, %d failed\n", written, failed);
    return status;
}

int run_script(AppSession& session, QGuiApplication& app, const QStringList& lines) {
    FrameWatch frames(session);
    ScriptRunner runner(session, frames, lines, QString::fromStdString(session.options().dump));
    QObject::connect(&runner, &ScriptRunner::finished, &app, [&](int code) { app.exit(code); });
    session.start();
    // The first line waits for the first frame, within the runner's limit.
    runner.start();
    return app.exec();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool leak_checked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool leak_checked = true;
#else
constexpr bool leak_checked = false;
#endif
#else
constexpr bool leak_checked = false;
#endif

// Ends the process once a run is over and all it keeps is on disk: the
// settings and the history are written as they change, a dump line by line,
// and a report still being written is waited for here. The window, the
// engine and the screens' items then go with the process, as an app's do
// when a phone's system ends it, instead of one by one, which takes longer
// than building the first screen did. A build with a leak checker tears
// everything down, so that the checker sees what a run leaves behind.
int end_run(AppSession& session, int status) {
    session.finish_writes();
    if (leak_checked) return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int run_app(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    AppOptions options;
    std::string error;
    if (!parse_app_options(args, options, error)) {
        std::fprintf(stderr, "proporzioni: %s\n", error.c_str());
        return exit_usage;
    }
    if (options.help) {
        std::fputs(app_usage, stdout);
        return exit_ok;
    }
    if (options.controls) {
        std::fputs(control_list().c_str(), stdout);
        return exit_ok;
    }
    if (options.store_screenshots) {
        options.width = static_cast<int>(options.store_screenshots->width_px /
                                         options.store_screenshots->pixel_ratio);
        options.height = static_cast<int>(options.store_screenshots->height_px /
                                          options.store_screenshots->pixel_ratio);
    }
    // A script that cannot run as written is refused before any window opens.
    QStringList script;
    if (!options.script.empty()) {
        QByteArray text;
        QString script_error;
        if (!ScriptRunner::read_script(QString::fromStdString(options.script), text,
                                       script_error) ||
            !ScriptRunner::check_script(text, script_error)) {
            std::fprintf(stderr, "proporzioni: %s\n", qPrintable(script_error));
            return exit_usage;
        }
        script = QString::fromUtf8(text).split('\n');
    }
    if (const std::string e = environment_error(options); !e.empty()) {
        std::fprintf(stderr, "proporzioni: %s\n", e.c_str());
        return exit_usage;
    }
    if (!options.headless_run() && !window_can_start()) return exit_failure;
    prepare_environment(options);

    FontWarmup fonts;
    QGuiApplication app(argc, argv);
    fonts.application_made();
    const auto fonts_done = qScopeGuard([&fonts] { fonts.join(); });
    prepare_application();
    AppSession session(options);
    if (!session.ok()) {
        std::fprintf(stderr, "proporzioni: %s\n", qPrintable(session.error()));
        return exit_failure;
    }
    if (options.selftest) return run_selftest(session);
    if (options.store_screenshots) return end_run(session, run_store_screenshots(session, app));
    if (!options.script.empty()) return end_run(session, run_script(session, app, script));
    session.start();
    return end_run(session, app.exec());
}

}  // namespace Orvanti::app
