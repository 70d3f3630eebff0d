#include "app/automation/script_runner.hpp"

#include <QQuickItem>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/app_options.hpp"
#include "app/app_session.hpp"
#include "app/automation/frame_watch.hpp"
#include "app/automation/item_facts.hpp"
#include "app/automation/screen_dump.hpp"
#include "app/automation/window_input.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::app {

namespace {

// How long `wait` waits for the app to become idle before it fails.
constexpr int idle_limit_ms = 60'000;
constexpr int idle_poll_ms = 10;
// A name longer than any layout's is refused before it is looked up.
constexpr int max_name = 200;
// A script is a person's list of steps: a file beyond this is a mistake,
// and reading it whole would only cost memory.
constexpr qint64 max_script_bytes = qint64{1024} * 1024;

// A message stays one line whatever the script held: line breaks and
// other control characters (a NUL would end the message) become "?".
QString one_line(const QString& text) {
    return QString::fromStdString(text::one_line(text.toStdString(), 80));
}

bool has_control(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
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

// Read in pieces up to the limit, so a pipe works as well as a file and a
// huge file is never read whole.
bool ScriptRunner::read_lines(const QString& path, QStringList& lines, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read the script " + one_line(path);
        return false;
    }
    QByteArray bytes;
    while (bytes.size() <= max_script_bytes) {
        const QByteArray piece = file.read(max_script_bytes + 1 - bytes.size());
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    if (bytes.size() > max_script_bytes) {
        error = "the script " + one_line(path) + " is larger than 1 MiB";
        return false;
    }
    lines = QString::fromUtf8(bytes).split('\n');
    return true;
}

// Blank lines and comments do nothing; a command is its first word.
QList<ScriptRunner::Command> ScriptRunner::commands_of(const QStringList& lines) {
    QList<Command> out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype space = line.indexOf(' ');
        out.append({static_cast<int>(i + 1), line.left(space < 0 ? line.size() : space),
                    space < 0 ? QString() : line.mid(space + 1).trimmed()});
    }
    return out;
}

bool ScriptRunner::check_lines(const QStringList& lines, QString& error) {
    for (const Command& c : commands_of(lines)) {
        const QString& command = c.name;
        const QString& arg = c.arg;
        QString fault;
        if (command == "tap") {
            if (arg.isEmpty() || arg.size() > max_name || arg.contains(' '))
                fault = "tap needs one control name";
        } else if (command == "key") {
            if (arg.isEmpty()) fault = "key needs an argument";
            if (has_control(arg))
                fault =
                    "key types text; a control character is not text (name the key: "
                    "Enter, Escape, Backspace, Delete, Tab)";
        } else if (command == "shot") {
            if (arg.isEmpty() || !writable_file_path(arg.toStdString()))
                fault = "shot needs a PNG file in a folder this user can write";
        } else if (command == "size") {
            if (!parse_size(arg.toStdString())) fault = QString("size needs ") + window_sizes_text;
        } else if (command == "theme") {
            if (arg != "light" && arg != "dark") fault = "theme is light or dark";
        } else if (command == "wait" || command == "dump" || command == "kill") {
            if (!arg.isEmpty()) fault = command + " takes no argument";
        } else {
            fault = "unknown command \"" + one_line(command) + "\"";
        }
        if (!fault.isEmpty()) {
            error = QString("script line %1: %2").arg(c.line).arg(fault);
            return false;
        }
    }
    return true;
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
        const auto size = parse_size(arg.toStdString());
        if (!size) {
            error = "size: \"" + one_line(arg) + "\" is not WxH";
            return false;
        }
        session_.resize(size->first, size->second);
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
        if (arg.isEmpty() || !frames_.save_window(arg)) {
            error = "shot: cannot write \"" + one_line(arg) + "\"";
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
    text::json::Array errors(errors_.begin(), errors_.end());
    errors_.clear();
    const text::json::Value json =
        dump_screen(*screen, session_.window().width(), session_.window().height(),
                    window_chrome(session_), tap ? std::optional<double>(tap->ms) : std::nullopt,
                    session_.bridge().screen_state().to_json(), std::move(errors));
    dump_.write(QByteArray::fromStdString(text::json::write(json) + "\n"));
    dump_.flush();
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
// being sent.
void ScriptRunner::wait_idle_then_next(int waited_ms) {
    const bool idle =
        session_.platform().frames().idle() && !session_.ads().busy() && !session_.outbox().busy();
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
