#pragma once
// The app's own automation: one command a line, each run once the previous
// one has settled (its loads done and a frame presented whose scene was
// taken after it). A tap is a real press and release at the centre of the
// control's item, sent to the window, so a hidden or covered control is not
// reached and the line fails.
// `kill` ends the app with SIGKILL the moment the line before it returned,
// as a phone's system may, so a test can see what survives that.
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <string>
#include <vector>

namespace Orvanti::app {

class AppSession;
class FrameWatch;
class QmlScreen;

class ScriptRunner final : public QObject {
    Q_OBJECT

  public:
    // `dump_path` empty: dump lines go nowhere. Lines come from `lines`;
    // `frames` watches the session's window.
    ScriptRunner(AppSession& session, FrameWatch& frames, const QStringList& lines,
                 const QString& dump_path, QObject* parent = nullptr);

    // Reads a script file: only a regular file (a FIFO would wait for a
    // writer, a device may never end), read in pieces up to 1 MiB; false
    // with `error` otherwise.
    static bool read_script(const QString& path, QByteArray& text, QString& error);
    // A script that cannot run as written is refused before its first line
    // runs, as the core's checker judges it: false with "script line N: ..."
    // in `error`.
    static bool check_script(const QByteArray& text, QString& error);

    // Starts with the first line once a frame of the first screen (which
    // must be in place) has been presented.
    void start();
    // How long the first line, and each line after, waits for the frame
    // after it before the script fails: a window that presents nothing
    // must not hold the run for ever.
    static constexpr int default_frame_limit_ms = 30'000;
    void set_frame_limit_ms(int ms) { frame_timer_.setInterval(ms); }

  signals:
    // 0 at the end of the script, 1 when a line failed (message on stderr).
    void finished(int exit_code);

  private:
    // One line that does something: its number in the file, the command and
    // the rest of the line.
    struct Command {
        int line = 0;
        QString name;
        QString arg;
    };
    static QList<Command> commands_of(const QStringList& lines);

    void run_next();
    bool run(const Command& command, QString& error);
    bool tap(const QString& control, QString& error);
    bool key(const QString& text, QString& error);
    bool dump(QString& error);
    void settle_then_next();
    void on_frame();
    void wait_idle_then_next(int waited_ms);
    void fail(const QString& message);

    AppSession& session_;
    FrameWatch& frames_;
    QList<Command> commands_;
    qsizetype next_ = 0;  // the command to run next
    int line_ = 0;        // the line of the command running, for messages
    QFile dump_;
    bool dump_open_ = false;
    // The developer log's errors since the last dump line, which carries them.
    std::vector<std::string> errors_;
    bool waiting_for_frame_ = false;
    QTimer frame_timer_;   // bounds the wait for the frame after a line
    int settle_mark_ = 0;  // the frame watch's mark when the last command ended
};

}  // namespace Orvanti::app
