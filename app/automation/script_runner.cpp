#include "app/automation/script_runner.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QQuickItem>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/app_options.hpp"
#include "app/app_session.hpp"
#include "app/automation/frame_watch.hpp"
#include "app/automation/item_facts.hpp"
#include "app/automation/screen_dump.hpp"
#include "app/automation/window_input.hpp"
#include "core/automation/script_check.hpp"
#include "core/session/session.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::app {

namespace {

// How long `wait` waits for the app to become idle before it fails.
constexpr int idle_limit_ms = 60'000;
constexpr int idle_poll_ms = 10;
constexpr auto max_name = static_cast<qsizetype>(automation::max_control_name);

// A message stays one line whatever the script held: line breaks and
// other control characters (a NUL would end the message) become "?".
QString one_line(const QString& text) {
    return QString::fromStdString(text::one_line(text.toStdString(), 80));
}

bool has_control(const QString& text) {
    return automation::has_control_character(text.toStdString());
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Ends the process as a phone's system ends an app: no handler, no
// destructor, nothing flushed that was not already written.
[[noreturn]] void kill_now() {
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}

// A named key with the text a keyboard's key event carries for it, as an X
// server's does: a text field takes a Tab's "\t" as a character to type.
struct NamedKey {
    const char* name;
    Qt::Key key;
    const char* text;
};

constexpr NamedKey named_keys[] = {
    {"Enter", Qt::Key_Return, "\r"},    {"Return", Qt::Key_Return, "\r"},
    {"Escape", Qt::Key_Escape, "\x1b"}, {"Backspace", Qt::Key_Backspace, "\b"},
    {"Delete", Qt::Key_Delete, "\x7f"}, {"Tab", Qt::Key_Tab, "\t"},
};

// The item of a control by name: the shown screen's, else the panel's, else
// the window's own (the interstitial's close control).
QQuickItem* control_item(AppSession& session, const QString& name) {
    const std::string n = name.toStdString();
    for (const QmlScreen* screen :
         {session.platform().current_screen(), session.platform().panel()}) {
        if (screen == nullptr || screen->layout().control(n) == nullptr) continue;
        if (QQuickItem* item = screen->item(n)) return item;
    }
    if (name == "chiudi_annuncio") return session.window().findChild<QQuickItem*>(name);
    return nullptr;
}

// The banner's strip (while it shows) and the interstitial, as drawn now.
WindowChrome window_chrome(AppSession& session) {
    WindowChrome chrome;
    const auto* banner = session.window().findChild<QQuickItem*>(QStringLiteral("banner"));
    if (on_screen(banner) && banner->height() > 0) chrome.banner = window_rect(banner);
    chrome.interstitial = session.ads().interstitial_shown();
    return chrome;
}

}  // namespace

ScriptRunner::ScriptRunner(AppSession& session, FrameWatch& frames, const QStringList& lines,
                           const QString& dump_path, QObject* parent)
    : QObject(parent),
      session_(session),
      frames_(frames),
      commands_(commands_of(lines)),
      dump_(dump_path) {
    connect(&session_.platform(), &QtPlatform::framePresented, this, &ScriptRunner::on_frame);
    connect(&session_.platform(), &QtPlatform::logged, this,
            [this](LogLevel level, const std::string& line) {
                if (level == LogLevel::Error) errors_.push_back(line);
            });
    frame_timer_.setSingleShot(true);
    frame_timer_.setInterval(default_frame_limit_ms);
    connect(&frame_timer_, &QTimer::timeout, this, [this] {
        if (!waiting_for_frame_) return;
        waiting_for_frame_ = false;
        fail(QString("no frame was presented within %1 ms").arg(frame_timer_.interval()));
    });
}

// Looked at before it is opened (a FIFO would wait for a writer), opened
// without waiting, and read in pieces no further than one byte beyond the
// limit, whatever the file's size says or becomes.
bool ScriptRunner::read_script(const QString& path, QByteArray& text, QString& error) {
    const std::string name = path.toStdString();
    const QByteArray file_name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(file_name.constData(), &st) != 0) {
        error = qt(automation::script_unreadable(name));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = qt(automation::script_not_regular(name));
        return false;
    }
    const int fd = ::open(file_name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        error =
            qt(fd < 0 ? automation::script_unreadable(name) : automation::script_not_regular(name));
        if (fd >= 0) ::close(fd);
        return false;
    }
    constexpr auto most = static_cast<qsizetype>(automation::max_script_bytes) + 1;
    text.clear();
    char piece[64 * 1024];
    bool read_error = false;
    while (text.size() < most) {
        const ssize_t n =
            ::read(fd, piece,
                   static_cast<std::size_t>(std::min<qsizetype>(sizeof piece, most - text.size())));
        if (n < 0 && errno == EINTR) continue;
        read_error = n < 0;
        if (n <= 0) break;
        text.append(piece, n);
    }
    ::close(fd);
    if (read_error) {
        error = qt(automation::script_unreadable(name));
        return false;
    }
    if (text.size() >= most) {
        error = qt(automation::script_too_large(name));
        return false;
    }
    return true;
}

// The core's reading of the lines, so that a line means here what the
// check took it for.
QList<ScriptRunner::Command> ScriptRunner::commands_of(const QStringList& lines) {
    QList<Command> out;
    for (const automation::Command& c : automation::commands_of(lines.join('\n').toStdString()))
        out.append({c.line, qt(c.name), qt(c.arg)});
    return out;
}

bool ScriptRunner::check_script(const QByteArray& text, QString& error) {
    const automation::CheckedScript checked = automation::check_script(
        text.toStdString(), [](const std::string& path) { return writable_file_path(path); });
    error = qt(checked.error);
    return checked.ok();
}

void ScriptRunner::start() {
    if (!dump_.fileName().isEmpty()) {
        // Emptied when the script starts, one line per dump after.
        if (!dump_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail("cannot write the dump " + one_line(dump_.fileName()));
            return;
        }
        dump_open_ = true;
    }
    // The first line runs once the first screen has been presented.
    settle_then_next();
}

void ScriptRunner::fail(const QString& message) {
    if (line_ == 0) {
        std::fprintf(stderr, "script: %s\n", qPrintable(message));
    } else {
        std::fprintf(stderr, "script line %d: %s\n", line_, qPrintable(message));
    }
    emit finished(1);
}

void ScriptRunner::run_next() {
    if (next_ == commands_.size()) {
        if (dump_open_) dump_.close();
        emit finished(0);
        return;
    }
    const Command& command = commands_[next_++];
    line_ = command.line;
    QString error;
    if (!run(command, error)) {
        fail(error);
        return;
    }
    // A kill lands the moment the line before it has returned, before that
    // line's loads settle or a frame is drawn: whatever a tap should have
    // stored must be on the device by then.
    if (next_ < commands_.size() && commands_[next_].name == "kill") kill_now();
    // Otherwise the command settles, then the next one runs.
}

bool ScriptRunner::run(const Command& c, QString& error) {
    const QString& command = c.name;
    const QString& arg = c.arg;
    if (command == "tap") {
        if (!tap(arg, error)) return false;
    } else if (command == "key") {
        if (!key(arg, error)) return false;
    } else if (command == "size") {
        const auto size = automation::parse_window_size(arg.toStdString());
        if (!size) {
            error = "size: \"" + one_line(arg) + "\" is not WxH";
            return false;
        }
        session_.resize(size->width, size->height);
    } else if (command == "theme") {
        if (arg != "light" && arg != "dark") {
            error = "theme: \"" + one_line(arg) + "\" is neither light nor dark";
            return false;
        }
        session_.bridge().set_dark(arg == "dark");
    } else if (command == "wait") {
        wait_idle_then_next(0);
        return true;
    } else if (command == "shot") {
        if (const QString why = frames_.save_window(arg); !why.isEmpty()) {
            error = qt(automation::write_failed("shot", arg.toStdString(), why.toStdString()));
            return false;
        }
    } else if (command == "dump") {
        if (!dump(error)) return false;
    } else if (command == "kill") {
        kill_now();
    } else {
        error = "unknown command \"" + one_line(command) + "\"";
        return false;
    }
    settle_then_next();
    return true;
}

bool ScriptRunner::tap(const QString& control, QString& error) {
    const QString name = one_line(control);
    if (control.isEmpty() || control.size() > max_name) {
        error = "tap: no control named \"" + name + "\"";
        return false;
    }
    QQuickItem* item = control_item(session_, control);
    if (item == nullptr) {
        error = "tap: no control " + name + " on " +
                QString::fromStdString(session_.platform().active_screen_name());
        return false;
    }
    if (!on_screen(item) || item->width() <= 0 || item->height() <= 0 || !item->isEnabled()) {
        error = "tap: control " + name + " is not shown";
        return false;
    }
    scroll_into_view(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QRectF window(0, 0, session_.window().width(), session_.window().height());
    if (!window.contains(centre)) {
        error = "tap: control " + name + " lies outside the window";
        return false;
    }
    frames_.forget_tap();
    const qint64 press_ns = session_.platform().now().count();
    press_and_release(session_.window(), centre);
    // The release has run the control and any load it asked for: the tap's
    // frame is the first one drawn from here on.
    frames_.time_tap(press_ns);
    if (frames_.last_tapped() != control) {
        error = "tap: the press at the centre of " + name + " did not reach it" +
                (frames_.last_tapped().isEmpty() ? QString(" (covered?)")
                                                 : " but " + one_line(frames_.last_tapped()));
        return false;
    }
    return true;
}

bool ScriptRunner::key(const QString& text, QString& error) {
    if (text.isEmpty()) {
        error = "key: nothing to type";
        return false;
    }
    for (const NamedKey& k : named_keys) {
        if (text == k.name) {
            key_click(session_.window(), k.key, QString::fromLatin1(k.text));
            return true;
        }
    }
    // A control character has no key of its own to press (Qt's table of
    // keys stops the process on one), and the script check refuses it.
    if (has_control(text)) {
        error = "key: a control character is not text";
        return false;
    }
    // Each character as a key press with its text, as a keyboard types it.
    for (const QChar c : text) key_click(session_.window(), key_of(c), QString(c));
    return true;
}

bool ScriptRunner::dump(QString& error) {
    const QmlScreen* screen = session_.platform().current_screen();
    if (screen == nullptr) {
        error = "dump: no screen is shown";
        return false;
    }
    if (!dump_open_) return true;
    const auto tap = frames_.last_tap();
    const auto& shared = session_.platform().last_shared();
    text::json::Array errors(errors_.begin(), errors_.end());
    errors_.clear();
    const text::json::Value json =
        dump_screen(*screen, session_.window().width(), session_.window().height(),
                    window_chrome(session_), tap ? std::optional<double>(tap->ms) : std::nullopt,
                    session_.bridge().screen_state().to_json(), std::move(errors),
                    &session_.platform().session().history.entries(),
                    shared ? std::optional<std::string>(shared->text) : std::nullopt);
    // Judged by the flush: a full disk takes a buffered write and refuses
    // it only then.
    const QByteArray line = QByteArray::fromStdString(text::json::write(json) + "\n");
    if (dump_.write(line) != line.size() || !dump_.flush()) {
        error = qt(automation::write_failed("dump", dump_.fileName().toStdString(),
                                            dump_.errorString().toStdString()));
        return false;
    }
    return true;
}

void ScriptRunner::settle_then_next() {
    waiting_for_frame_ = true;
    frame_timer_.start();
    settle_mark_ = frames_.mark();
    session_.window().update();
}

void ScriptRunner::on_frame() {
    if (!waiting_for_frame_) return;
    // A frame drawn before the command ended may be reported after it, and
    // a resize reaches the scene with the window system's answer.
    QQuickItem* content = session_.window().contentItem();
    const bool resized = content->width() == session_.window().width() &&
                         content->height() == session_.window().height();
    if (!frames_.presented_since(settle_mark_) || !resized ||
        session_.platform().navigator().load_pending()) {
        session_.window().update();
        return;
    }
    waiting_for_frame_ = false;
    frame_timer_.stop();
    QTimer::singleShot(0, this, &ScriptRunner::run_next);
}

// Idle: no deferred task waits for a frame, no ad is loading, no report is
// being sent, no screen is left to build ahead.
void ScriptRunner::wait_idle_then_next(int waited_ms) {
    const bool idle = session_.platform().frames().idle() && !session_.ads().busy() &&
                      !session_.outbox().busy() && !session_.platform().building_ahead();
    if (idle) {
        settle_then_next();
        return;
    }
    if (waited_ms >= idle_limit_ms) {
        fail("wait: the app did not become idle");
        return;
    }
    QTimer::singleShot(idle_poll_ms, this,
                       [this, waited_ms] { wait_idle_then_next(waited_ms + idle_poll_ms); });
}

}  // namespace Orvanti::app
