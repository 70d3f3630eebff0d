#pragma once
// Feedback reports that are never lost: each is written to a folder of its
// own in the outbox (description and screenshot, renamed into place only
// once complete, so a kill leaves no half report), then every report in the
// outbox is sent, oldest first, as an HTTP POST (multipart: the text and
// the PNG). A report leaves the outbox only when the service has taken it.
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>

namespace Orvanti::app {

class ReportOutbox final : public QObject {
    Q_OBJECT

  public:
    // `endpoint` empty: no service is set, so every send fails and the
    // reports wait in the outbox.
    ReportOutbox(QString folder, QUrl endpoint, QObject* parent = nullptr);

    // Keeps the report, then sends the outbox; `done(true)` once this
    // report was taken. `done` always runs later, from the event loop.
    void submit(const QString& description, const QImage& screen, std::function<void(bool)> done);

    // The reports waiting, oldest first (folder names).
    QStringList pending() const;
    bool busy() const { return sending_; }
    const QString& folder() const { return folder_; }

  private:
    QString store(const QString& description, const QImage& screen);
    void send_next();
    void finish_all(bool sent_current);

    QString folder_;
    QUrl endpoint_;
    QNetworkAccessManager network_;
    bool sending_ = false;
    QStringList queue_;
    // Waiting callers by their report's folder name.
    std::map<QString, std::function<void(bool)>> waiting_;
};

}  // namespace Orvanti::app
