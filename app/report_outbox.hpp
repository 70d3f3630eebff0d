#pragma once
// Feedback reports that are never lost: each is kept in the outbox folder
// (report_folder.hpp) before it is sent, or held in memory when the folder
// cannot take it; then the waiting reports are sent, oldest first, each as
// an HTTP POST to the endpoint (multipart: its id, the text, the PNG). A
// report leaves the outbox only when the endpoint itself answers 2xx; a
// redirect is an answer like any other and is not followed, so a report
// never reaches another address.
#include <QByteArray>
#include <QImage>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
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
};

class ReportOutbox final : public QObject {
    Q_OBJECT

  public:
    // `endpoint` empty: no service is set, so every send fails and the
    // reports wait in the outbox.
    ReportOutbox(QString folder, QUrl endpoint, ReportLimits limits = {},
                 QObject* parent = nullptr);
    // Waits for a report being written, so that a quit keeps it whole.
    ~ReportOutbox() override;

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
    std::optional<report_folder::Report> take_up(const QString& name);
    void post(const report_folder::Report& report, std::function<void(bool)> then);
    // Takes the report away when sent, logs why not otherwise; whether it was sent.
    bool answered(QNetworkReply* reply, const QString& name, const Answer& answer);
    void forget(const QString& name);
    void notify(const QString& name, bool sent);
    void later(std::function<void(bool)> done, bool sent);

    QString folder_;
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
