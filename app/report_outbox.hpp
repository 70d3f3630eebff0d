#pragma once
// Feedback reports that are never lost: each is kept in the outbox folder
// (report_folder.hpp) before it is sent, or held in memory when the folder
// cannot take it; then the waiting reports are sent, oldest first, each as
// an HTTP POST to the endpoint (multipart: its id, the text, the PNG). A
// report leaves the outbox only when the endpoint itself answers 2xx; a
// redirect is an answer like any other and is not followed, so a report
// never reaches another address. A service that is busy (429, 503) and says
// when to come back (Retry-After) gets no report before then, and the
// waiting ones go again at that time by themselves.
#include <QByteArray>
#include <QImage>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/report_folder.hpp"

class QNetworkReply;

namespace Orvanti::app {

struct ReportLimits {
    std::chrono::milliseconds silence{15000};  // no byte moves either way
    std::chrono::milliseconds total{60000};    // one send, from the request to the answer's end
    qint64 answer_bytes = 4096;                // the rest of a longer answer is dropped
    std::chrono::seconds abandoned_after{
        3600};  // a partial report is another instance's until then
    // The longest wait a service's Retry-After is taken for: a later time
    // (or a mistaken one) still lets the reports go within the hour.
    std::chrono::seconds retry_after_most{3600};
};

class ReportOutbox final : public QObject {
    Q_OBJECT

  public:
    // `endpoint` empty: no service is set, so every send fails and the
    // reports wait in the outbox. A `folder` that is a symbolic link is not
    // used at all (it is said once): the reports of the session are kept
    // in memory only.
    ReportOutbox(QString folder, QUrl endpoint, ReportLimits limits = {},
                 QObject* parent = nullptr);
    // Waits for a report being written, so that a quit keeps it whole.
    ~ReportOutbox() override;
    // The same wait, for a process that ends without destroying its objects.
    void finish_writes() { writer_.waitForDone(); }

    // Keeps the report (its screenshot off this thread), then sends the waiting ones;
    // `done(true)` once this report was taken. The same description again
    // while its report waits is a retry of that report, not a new one.
    // `done` always runs later, from the event loop.
    void submit(const QString& description, const QImage& screen, std::function<void(bool)> done);
    // Sends the reports that wait (from an earlier run, or another instance).
    void send_waiting();

    // The reports waiting in the folder, oldest first (folder names).
    QStringList pending() const;
    bool busy() const { return !storing_.isEmpty() || passes_ > 0; }
    // A busy service asked for a pause: no send until it has passed.
    bool backing_off() const;
    const QString& folder() const { return folder_; }

  signals:
    // A report could not be kept or sent: the host's own warning, never
    // with the endpoint's credentials.
    void warned(const QString& line);

  private:
    struct Stored;
    struct Held;
    struct Answer;
    using Queue = std::shared_ptr<QStringList>;

    void stored(Stored& job);
    bool waits(const QString& name) const;
    std::vector<Held>::const_iterator held(const QString& name) const;
    void start_pass();
    void send_next(const Queue& queue);
    void end_pass(const QStringList& rest);
    // Claims the report; false when another instance holds it or sent it.
    bool take_up(const QString& name);
    void read_then_post(const QString& name, const Queue& queue);
    void set_aside(const QString& name, const QString& why);
    void post_then_next(const report_folder::Report& report, const Queue& queue);
    void post(const report_folder::Report& report, std::function<void(bool)> then);
    // Takes the report away when sent, logs why not otherwise; whether it was sent.
    bool answered(QNetworkReply* reply, const QString& name, const Answer& answer);
    // The pause a 429 or 503 asks for, within the limit; none without one.
    std::optional<std::chrono::seconds> asked_pause(const QNetworkReply& reply, int status) const;
    void forget(const QString& name);
    void notify(const QString& name, bool sent);
    void later(std::function<void(bool)> done, bool sent);

    QString folder_;
    QString folder_fault_;  // the folder is not used, and why
    QUrl endpoint_;
    ReportLimits limits_;
    QThreadPool writer_;
    QSet<QString> storing_;
    int passes_ = 0;
    // Reports the folder could not take, sent from here.
    std::vector<Held> memory_;
    // The reports this instance has claimed, and those of them on their way.
    std::map<QString, std::unique_ptr<QLockFile>> claims_;
    QSet<QString> in_flight_;
    // Entries found unfit to send that could not be renamed out of the way.
    QSet<QString> set_aside_;
    // The pause a busy service asked for, and the pass that ends it.
    QTimer retry_;
    // Waiting callers by their report's name.
    std::map<QString, std::vector<std::function<void(bool)>>> waiting_;
    // The last report submitted and its text, which a second "send" retries.
    QString last_name_;
    QByteArray last_text_;
    // Made at the first send, so that a run that sends nothing never sets
    // up the network; last, so that its replies go before the state they
    // report to.
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace Orvanti::app
