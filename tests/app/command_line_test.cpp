// The app's command line and environment under hostile input: control
// characters in script lines, scripts too big to be a person's, scale
// factors and platforms that cannot work, window sizes at the edge, and
// which log each of the app's warnings goes to.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <tuple>

#include "app/automation/script_runner.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/app_process.hpp"

namespace Orvanti::app::testing {

namespace {

// Every ASCII control character.
QList<QChar> control_characters() {
    QList<QChar> out;
    for (char16_t c = 0; c < 0x20; ++c) out << QChar(c);
    out << QChar(0x7f);
    return out;
}

void expect_one_clean_line(const QString& err, const std::string& what) {
    const QString message = err.trimmed();
    EXPECT_EQ(message.count('\n'), 0) << what << ": " << err.left(300).toStdString();
    for (const QChar c : message)
        EXPECT_NE(c.category(), QChar::Other_Control) << what << ": a control character";
}

std::string code_of(QChar c) {
    return "0x" + QString::number(c.unicode(), 16).toStdString();
}

// One row of tests/data/script_refusals.txt, the table both runners are held to.
struct Refusal {
    int exit = 0;
    QString message;
    QString given;  // text, fifo, /dev/zero, over-1-MiB, missing
    QStringList options;
    QByteArray text;
    int line = 0;
};

QByteArray unescaped(const QByteArray& s) {
    QByteArray out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        if (e == 'n') out += '\n';
        if (e == 't') out += '\t';
        if (e == '\\') out += '\\';
        if (e == 'x') {
            out += static_cast<char>(s.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

QList<Refusal> script_refusals() {
    QFile table(PROPORZIONI_SOURCE_DIR "/tests/data/script_refusals.txt");
    EXPECT_TRUE(table.open(QIODevice::ReadOnly));
    QList<Refusal> out;
    int line = 0;
    for (const QByteArray& row : table.readAll().split('\n')) {
        ++line;
        if (row.isEmpty() || row.startsWith('#')) continue;
        const QList<QByteArray> cols = row.split('\t');
        EXPECT_EQ(cols.size(), 5) << "line " << line;
        if (cols.size() != 5) continue;
        const QString options = QString::fromUtf8(cols[3]);
        out.append({cols[0].toInt(), QString::fromUtf8(cols[1]), QString::fromUtf8(cols[2]),
                    options == "-" ? QStringList() : options.split(' '), unescaped(cols[4]), line});
    }
    return out;
}

}  // namespace

// The web's runner is held to the same table (web/tests/script_runner.test.mjs).
// A FIFO no one writes to, and /dev/zero, would hold a runner that opened
// them for good: they are refused before they are read. /dev/full takes a
// dump or a shot and refuses its bytes: the line fails and says why.
TEST_F(AppProcess, TheTablesScriptsStopWithTheCodeAndWordsOfEveryRunner) {
    const QList<Refusal> refusals = script_refusals();
    ASSERT_GE(refusals.size(), 20);
    for (const Refusal& r : refusals) {
        const std::string what =
            "table line " + std::to_string(r.line) + ": " + r.text.toStdString();
        QString file = dir.filePath(QString("refused-%1.txt").arg(r.line));
        if (r.given == "text" || r.given == "over-1-MiB") {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(r.given == "text" ? r.text : QByteArray(1024 * 1024 + 1, '\n'));
        } else if (r.given == "fifo") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (r.given != "missing") {
            file = r.given;
        }
        const Finished done = run(QStringList{"--script", file} + r.options, {}, 20000);
        EXPECT_EQ(done.status, r.exit) << what << ": " << done.err.toStdString();
        QString message = r.message;
        EXPECT_TRUE(done.err.contains(message.replace("@SCRIPT", file)))
            << what << ": " << done.err.toStdString();
        // A failed line comes after the app's own log lines.
        if (r.exit == 2) expect_one_clean_line(done.err, what);
    }
}

// Qt's table of keys stops the process on most control characters; the
// script check refuses them all before the window opens.
TEST_F(AppProcess, AKeyWithAControlCharacterIsAUsageError) {
    for (const QChar c : control_characters()) {
        const Finished r = run({"--script", script(QString("key 1") + c + "2\n")});
        EXPECT_EQ(r.status, 2) << code_of(c) << ": " << r.err.toStdString();
        expect_one_clean_line(r.err, code_of(c));
    }
}

// A runner reached without the check (as the tests drive it) refuses such a
// line too, and the app goes on.
TEST_F(AppTest, AKeyWithAControlCharacterFailsItsLineAndTheAppGoesOn) {
    start();
    ASSERT_EQ(run({"tap risolutore", "tap classica", "tap slot_a"}), 0);
    for (const QChar c : control_characters()) {
        if (c == '\n') continue;  // it ends the line
        EXPECT_EQ(run({QString("key 1") + c + "2"}), 1) << code_of(c);
    }
    ASSERT_EQ(run({"key 12"}), 0);
    EXPECT_EQ(label("Valore_schermo"), "12");
}

// A name from a script reaches the terminal with "?" for each control
// character: no escape sequence, no bell, and a NUL does not cut it short.
TEST_F(AppProcess, ATapOnAControlWithControlCharactersInItsNameSaysSoInOneCleanLine) {
    const QString name = QString("ab\u001b[2Jc\u0007d") + QChar(0) + "e";
    const Finished r = run({"--script", script("tap " + name + "\n")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("script line 1: tap: no control ab?[2Jc?d?e on Seleziona_lingua"))
        << r.err.toStdString();
    for (const QChar c : r.err)
        EXPECT_TRUE(c == '\n' || c.category() != QChar::Other_Control) << code_of(c);
}

// A script above 1 MiB is refused before anything of it is run; one of
// exactly 1 MiB runs.
TEST_F(AppProcess, AScriptAbove1MiBIsAUsageErrorAndOneOf1MiBRuns) {
    constexpr qsizetype mib = qsizetype{1024} * 1024;
    const auto script_of = [&](qsizetype size, const char* name) {
        QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\n'));
        return path;
    };
    const Finished over = run({"--script", script_of(mib + 1, "over.txt")});
    EXPECT_EQ(over.status, 2);
    EXPECT_TRUE(over.err.contains("is larger than 1 MiB")) << over.err.toStdString();
    expect_one_clean_line(over.err, "over");
    const Finished at = run({"--script", script_of(mib, "at.txt")});
    EXPECT_EQ(at.status, 0) << at.err.toStdString();
}

// A scale factor that no device has is a usage error, for the window as
// for a script: at 0 or below nothing is ever presented, far below 0.1 the
// window's geometry overflows, and at 50 a frame takes gigabytes.
TEST_F(AppProcess, AScaleFactorThatCannotWorkIsAUsageError) {
    const QString ok = script("dump\n");
    for (const char* factor :
         {"-2", "0", "-0", "abc", "nan", "inf", "-inf", "1e-9", "0.09", "11", "50", "1e300"}) {
        for (const QStringList& args : {QStringList{"--script", ok}, QStringList{}}) {
            const std::string what =
                std::string(factor) + (args.isEmpty() ? " (window)" : " (script)");
            const Finished r = run(args, {QString("QT_SCALE_FACTOR=") + factor}, 30000);
            EXPECT_EQ(r.status, 2) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("QT_SCALE_FACTOR")) << what;
            expect_one_clean_line(r.err, what);
        }
    }
    for (const char* factor : {"0.1", "2.5", "10"}) {
        const Finished r = run({"--script", ok}, {QString("QT_SCALE_FACTOR=") + factor});
        EXPECT_EQ(r.status, 0) << factor << ": " << r.err.toStdString();
    }
}

// The other two numbers of the environment that stall Qt: a screen's scale
// factor (alone, or with QT_SCALE_FACTOR, as the two multiply) and the
// time Qt waits before it draws a frame (a negative one never draws). Out
// of bounds, each is the same one-line usage error, for the window as for a
// script; in bounds, a script runs.
TEST_F(AppProcess, ScreenScaleFactorsAndAFramesIdleTimeThatCannotWorkAreUsageErrors) {
    const QString ok = script("dump\n");
    const QStringList refused[] = {
        {"QT_SCREEN_SCALE_FACTORS=1e9"},
        {"QT_SCREEN_SCALE_FACTORS=0"},
        {"QT_SCREEN_SCALE_FACTORS=abc"},
        {"QT_SCREEN_SCALE_FACTORS=offscreen=50"},
        {"QT_SCREEN_SCALE_FACTORS=1;-1"},
        {"QT_SCREEN_SCALE_FACTORS==2"},
        {"QT_SCREEN_SCALE_FACTORS=5", "QT_SCALE_FACTOR=5"},
        {"QT_QPA_UPDATE_IDLE_TIME=-1"},
        {"QT_QPA_UPDATE_IDLE_TIME=100000"},
        {"QT_QPA_UPDATE_IDLE_TIME=soon"},
        {"QT_QPA_UPDATE_IDLE_TIME=1.5"},
    };
    for (const QStringList& env : refused) {
        const QString name = env[0].section('=', 0, 0);
        for (const QStringList& args : {QStringList{"--script", ok}, QStringList{}}) {
            const std::string what =
                env.join(' ').toStdString() + (args.isEmpty() ? " (window)" : " (script)");
            const Finished r = run(args, env, 40000);
            EXPECT_EQ(r.status, 2) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(name + ": ")) << what << ": " << r.err.toStdString();
            expect_one_clean_line(r.err, what);
        }
    }
    const QStringList taken[] = {
        {"QT_SCREEN_SCALE_FACTORS=2"},
        {"QT_SCREEN_SCALE_FACTORS=offscreen=1.5;"},
        {"QT_SCREEN_SCALE_FACTORS=2", "QT_SCALE_FACTOR=5"},
        {"QT_QPA_UPDATE_IDLE_TIME=0"},
        {"QT_QPA_UPDATE_IDLE_TIME=16"},
    };
    for (const QStringList& env : taken) {
        const Finished r = run({"--script", ok}, env);
        EXPECT_EQ(r.status, 0) << env.join(' ').toStdString() << ": " << r.err.toStdString();
    }
}

// A window that presents nothing fails a script after a bounded wait
// instead of holding it for ever.
TEST_F(AppTest, AWindowThatPresentsNoFrameFailsTheScriptInsteadOfHoldingIt) {
    start();
    session->window().hide();
    ScriptRunner runner(*session, *frames, {"dump"}, QString());
    runner.set_frame_limit_ms(300);
    int status = -1;
    QObject::connect(&runner, &ScriptRunner::finished, [&](int code) { status = code; });
    runner.start();
    ASSERT_TRUE(wait_for([&] { return status >= 0; }, 10000));
    EXPECT_EQ(status, 1);
}

namespace {

// Platforms and renderers that cannot start here: no display for X11 or
// Wayland, a name Qt has no plugin for, a framebuffer that is not there, a
// Qt Quick backend that does not exist.
const QList<QStringList> bad_environments = {
    {"QT_QPA_PLATFORM=xcb", "DISPLAY"},
    {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY"},
    {"QT_QPA_PLATFORM=bogus"},
    {"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0"},
    {"QT_QPA_PLATFORM=bogus;xcb", "DISPLAY"},
    {"QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=bogus"},
    {"QT_QUICK_BACKEND=bogus", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
    {"QSG_RENDER_LOOP=threaded", "QT_QPA_PLATFORM=xcb", "DISPLAY"},
};

}  // namespace

// The runs that need no display go offscreen, in software, whatever the
// environment names.
TEST_F(AppProcess, TheOffscreenRunsFinishWhateverPlatformTheEnvironmentNames) {
    const QString dump = dir.filePath("env.jsonl");
    const QString lines = script("dump\n");
    for (const QStringList& env : bad_environments) {
        const std::string what = env.join(' ').toStdString();
        const Finished selftest = run({"--selftest"}, env);
        EXPECT_EQ(selftest.status, 0) << what << ": " << selftest.err.toStdString();
        EXPECT_TRUE(selftest.out.contains("42 of 42 cases correct")) << what;
        const Finished scripted = run({"--script", lines, "--dump", dump}, env);
        EXPECT_EQ(scripted.status, 0) << what << ": " << scripted.err.toStdString();
        EXPECT_EQ(dumps(dump).size(), 1) << what;
    }
}

// The window run tells beforehand that such a platform cannot start, and
// says how to run the app instead of ending in Qt's abort.
TEST_F(AppProcess, TheWindowSaysHowToRunItWhereThePlatformCannotStart) {
    QList<QStringList> cases = bad_environments;
    cases.removeLast();  // with a display of its own, that one would open
    cases << QStringList{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}
          << QStringList{"QT_QPA_PLATFORM=:"};
    for (const QStringList& env : cases) {
        const std::string what = env.join(' ').toStdString();
        const Finished r = run({}, env, 30000);
        EXPECT_EQ(r.status, 1) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("xvfb-run")) << what << ": " << r.err.toStdString();
        expect_one_clean_line(r.err, what);
    }
}

// The smallest window the app accepts, upright and turned, opens and shows
// the board; its controls are checked there by the layout audit.
TEST_F(AppProcess, TheSmallestWindowsOpen) {
    const QString dump = dir.filePath("small.jsonl");
    write_settings_file("[General]\nconsenso=Nega\nlingua=Italiano\n");
    const QString lines = script(
        "tap risolutore\ntap classica\ntap posiziona_x\ntap x_a\n"
        "tap slot_b\ntap tasto_9\ntap tasto_invio\ndump\n");
    for (const auto& [size, w, h] : {std::tuple{"320x480", 320, 480}, {"480x320", 480, 320}}) {
        const Finished r = run({"--size", size, "--script", lines, "--dump", dump});
        ASSERT_EQ(r.status, 0) << size << ": " << r.err.toStdString();
        const QList<QJsonObject> screens = dumps(dump);
        ASSERT_EQ(screens.size(), 1);
        EXPECT_EQ(screens[0]["window"].toArray(), QJsonArray({w, h})) << size;
        EXPECT_EQ(text(screens[0], "Valore_Esterno_sx"), "x") << size;
        EXPECT_EQ(text(screens[0], "Valore_Interno_sx"), "9") << size;
    }
}

// The developer log carries what the app's logic writes there; the host's
// own warnings (settings it cannot read or save, a page no browser took)
// go to a category of the host's.
TEST_F(AppProcess, TheHostsWarningsGoToTheHostsCategory) {
    QDir().mkpath(settings_file());  // a folder: not read, and no save works
    const Finished r = run(
        {"--script", script("tap italiano\ntap fatto\ntap nega\ntap impostazioni\ntap privacy\n")},
        {"QT_MESSAGE_PATTERN=%{category}: %{message}", "PATH=/nonexistent"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList host;
    for (const QString& line : r.err.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(line.startsWith("proporzioni.dev")) << line.toStdString();
        if (line.startsWith("proporzioni.host: ")) host << line.mid(18);
    }
    ASSERT_GE(host.size(), 3) << r.err.toStdString();
    EXPECT_TRUE(host.first().endsWith("is not a regular file: the app starts on its defaults"));
    EXPECT_FALSE(host.filter("the settings could not be saved").isEmpty());
    EXPECT_EQ(host.last(), "no browser took https://www.example.com/privacy-policy");
}

}  // namespace Orvanti::app::testing
