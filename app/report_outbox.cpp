#include "app/report_outbox.hpp"

#include <QDateTime>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

#include "core/platform/platform.hpp"

namespace Orvanti::app {

namespace {

constexpr const char* description_file = "description.txt";
constexpr const char* screen_file = "screen.png";
// A report folder being written; never sent, removed by the next store.
constexpr const char* partial_suffix = ".partial";

QHttpPart form_part(const char* type, const char* disposition, const QByteArray& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; ") + disposition);
    part.setBody(body);
    return part;
}

void warn(const QString& line) {
    if (platform::has_platform()) LogWarning(line.toStdString());
}

}  // namespace

ReportOutbox::ReportOutbox(QString folder, QUrl endpoint, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), endpoint_(std::move(endpoint)) {
    network_.setTransferTimeout(15000);
}

QStringList ReportOutbox::pending() const {
    QDir dir(folder_);
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return n.endsWith(partial_suffix); }),
                names.end());
    return names;
}

// Written under a temporary name and renamed once whole: a kill at any
// moment leaves either no report or a complete one.
QString ReportOutbox::store(const QString& description, const QImage& screen) {
    QDir dir(folder_);
    if (!dir.mkpath(".")) {
        warn("cannot create the report outbox " + folder_);
        return {};
    }
    for (const QString& stale : dir.entryList({QString("*") + partial_suffix}, QDir::Dirs))
        QDir(dir.filePath(stale)).removeRecursively();
    static int counter = 0;
    QString name = QString("%1-%2")
                       .arg(QDateTime::currentMSecsSinceEpoch(), 15, 10, QChar('0'))
                       .arg(++counter, 4, 10, QChar('0'));
    const QString partial = name + partial_suffix;
    if (!dir.mkdir(partial)) {
        warn("cannot write a report into " + folder_);
        return {};
    }
    QFile text(dir.filePath(partial + "/" + description_file));
    const bool text_ok =
        text.open(QIODevice::WriteOnly) && text.write(description.toUtf8()) >= 0 && text.flush();
    text.close();
    const bool png_ok = screen.isNull() || screen.save(dir.filePath(partial + "/" + screen_file));
    if (!text_ok || !png_ok || !dir.rename(partial, name)) {
        warn("cannot write a report into " + folder_);
        QDir(dir.filePath(partial)).removeRecursively();
        return {};
    }
    return name;
}

void ReportOutbox::submit(const QString& description, const QImage& screen,
                          std::function<void(bool)> done) {
    const QString name = store(description, screen);
    if (name.isEmpty() || endpoint_.isEmpty()) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
        return;
    }
    waiting_[name] = std::move(done);
    if (sending_) {
        queue_.append(name);  // the running pass takes it last
        return;
    }
    queue_ = pending();
    sending_ = true;
    send_next();
}

void ReportOutbox::send_next() {
    if (queue_.isEmpty()) {
        sending_ = false;
        finish_all(false);  // whoever still waits was not sent in this pass
        return;
    }
    const QString name = queue_.takeFirst();
    QDir report(QDir(folder_).filePath(name));
    QFile text(report.filePath(description_file));
    if (!text.open(QIODevice::ReadOnly)) {
        send_next();
        return;
    }
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multipart->append(
        form_part("text/plain; charset=utf-8", "name=\"description\"", text.readAll()));
    QFile png(report.filePath(screen_file));
    if (png.open(QIODevice::ReadOnly)) {
        multipart->append(
            form_part("image/png", "name=\"screenshot\"; filename=\"screen.png\"", png.readAll()));
    }
    QNetworkRequest request(endpoint_);
    QNetworkReply* reply = network_.post(request, multipart);
    multipart->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool taken =
            reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (!taken) {
            warn("report " + name + " not sent: " + reply->errorString());
            // The service refuses or is away: the rest would fare no better.
            queue_.clear();
            sending_ = false;
            finish_all(false);
            return;
        }
        QDir(QDir(folder_).filePath(name)).removeRecursively();
        if (const auto it = waiting_.find(name); it != waiting_.end()) {
            const auto done = std::move(it->second);
            waiting_.erase(it);
            done(true);
        }
        send_next();
    });
}

void ReportOutbox::finish_all(bool sent_current) {
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [name, done] : waiting) done(sent_current);
}

}  // namespace Orvanti::app
