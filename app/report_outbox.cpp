#include "app/report_outbox.hpp"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace Orvanti::app {

namespace {

QHttpPart form_part(const char* type, const char* disposition, const QByteArray& body) {
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, type);
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; ") + disposition);
    part.setBody(body);
    return part;
}

// An endpoint as the log may show it: its user, password and query can be
// credentials.
QString on_screen(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString ms(std::chrono::milliseconds time) {
    return QString::number(time.count()) + " ms";
}

QString why_not_sent(const QNetworkReply& reply, int status, const QString& limit,
                     std::chrono::milliseconds silence) {
    if (!limit.isEmpty()) return limit;
    if (reply.error() == QNetworkReply::OperationCanceledError ||
        reply.error() == QNetworkReply::TimeoutError)
        return "nothing moved for " + ms(silence);
    if (status >= 300 && status < 400)
        return QString("the service answered %1, a redirect, which is not followed").arg(status);
    if (status != 0 && (status < 200 || status >= 300))
        return QString("the service answered %1").arg(status);
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
}

QString size_text(qint64 bytes) {
    return QString::number(bytes / (qint64{1024} * 1024)) + " MiB";
}

}  // namespace

// A report on its way to the writer thread and back.
struct ReportOutbox::Stored {
    report_folder::Report report;
    QString why_not;               // the text was not kept
    QString screen_why_not;        // the screenshot was not
    bool screen_left_out = false;  // larger than a report carries
};

// A report held in memory, alone or beside its copy on disk that lacks the screenshot.
struct ReportOutbox::Held {
    report_folder::Report report;
    bool on_disk = false;
};

// What the limits of one send have seen.
struct ReportOutbox::Answer {
    QString failure;  // a limit ended it
    qint64 read = 0;
    bool cut = false;  // longer than the limit: the status counts, the rest is dropped
};

ReportOutbox::ReportOutbox(QString folder, QUrl endpoint, ReportLimits limits, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      folder_fault_(report_folder::folder_fault(folder_)),
      endpoint_(std::move(endpoint)),
      limits_(limits) {
    writer_.setMaxThreadCount(1);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ReportOutbox::start_pass);
    // Said once the host listens, which it does once the event loop runs.
    if (!folder_fault_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            emit warned(folder_fault_ + ": it is not used, and the reports of this session are " +
                        "kept in memory only");
        });
    }
}

ReportOutbox::~ReportOutbox() {
    writer_.waitForDone();
    if (network_)
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
            reply->disconnect(this);
}

QStringList ReportOutbox::pending() const {
    if (!folder_fault_.isEmpty()) return {};
    QStringList names = report_folder::waiting(folder_);
    names.removeIf([this](const QString& name) { return set_aside_.contains(name); });
    return names;
}

bool ReportOutbox::backing_off() const {
    return retry_.isActive();
}

void ReportOutbox::submit(const QString& description, const QImage& screen,
                          std::function<void(bool)> done) {
    const QByteArray text = description.toUtf8();
    if (!last_name_.isEmpty() && text == last_text_) {
        // Only a send that succeeded takes a report away (here or in another instance).
        if (!waits(last_name_)) {
            later(std::move(done), true);
        } else if (endpoint_.isEmpty()) {
            later(std::move(done), false);
        } else {
            waiting_[last_name_].push_back(std::move(done));
            if (!storing_.contains(last_name_)) start_pass();
        }
        return;
    }
    if (text.size() > report_folder::max_description_bytes) {
        emit warned("a report of " + size_text(text.size()) + " is not taken: a report's text " +
                    "is at most " + size_text(report_folder::max_description_bytes));
        later(std::move(done), false);
        return;
    }
    auto job = std::make_shared<Stored>();
    job->report = {report_folder::new_name(), text, {}};
    const QString name = job->report.name;
    last_name_ = name;
    last_text_ = text;
    waiting_[name].push_back(std::move(done));
    // The text at once, so that a kill right after the tap keeps it.
    report_folder::Kept kept = folder_fault_.isEmpty()
                                   ? report_folder::keep_text(folder_, name, text)
                                   : report_folder::Kept{nullptr, folder_fault_};
    job->why_not = kept.why_not;
    if (kept.claim) claims_[name] = std::move(kept.claim);
    storing_.insert(name);
    // The grab was taken on this thread; encoding and writing it take long
    // enough at a phone's pixel ratio to hold a frame.
    QtConcurrent::run(&writer_, [job, screen, folder = folder_, on_disk = kept.why_not.isEmpty(),
                                 abandoned = limits_.abandoned_after] {
        job->report.png = report_folder::encode_png(screen);
        // Sent as a kept one would be read back: never above the cap.
        if (job->report.png.size() > report_folder::max_screen_bytes) {
            job->report.png.clear();
            job->screen_left_out = true;
        }
        if (on_disk && !job->report.png.isEmpty())
            job->screen_why_not =
                report_folder::add_screen(folder, job->report.name, job->report.png);
        if (on_disk) report_folder::sweep(folder, abandoned);
    }).then(this, [this, job] { stored(*job); });
}

void ReportOutbox::stored(Stored& job) {
    const QString name = job.report.name;
    const QString id = report_folder::id_of(name);
    storing_.remove(name);
    const bool on_disk = job.why_not.isEmpty();
    const bool whole = on_disk && job.screen_why_not.isEmpty();
    if (job.screen_left_out)
        emit warned("the screenshot of report " + id + " is larger than " +
                    size_text(report_folder::max_screen_bytes) + ": the report goes without it");
    if (!whole) {
        const QString what = on_disk ? "the screenshot of report " + id : "report " + id;
        const QString why = on_disk ? job.screen_why_not : job.why_not;
        emit warned(what + " could not be kept (" + why + ")" +
                    (endpoint_.isEmpty() ? QString(" and no report service is set")
                                         : QString("; it is sent from memory")));
        if (!endpoint_.isEmpty()) {
            memory_.push_back({std::move(job.report), on_disk});
        } else if (!on_disk && last_name_ == name) {
            last_name_.clear();  // lost: a second send tries again
        }
    }
    if (endpoint_.isEmpty()) {
        claims_.erase(name);
        notify(name, false);
        return;
    }
    start_pass();
}

bool ReportOutbox::waits(const QString& name) const {
    return storing_.contains(name) || held(name) != memory_.end() || pending().contains(name);
}

void ReportOutbox::send_waiting() {
    if (!endpoint_.isEmpty()) start_pass();
}

// One pass sends the waiting reports oldest first and stops at the first
// failure: the service refuses or is away, and the rest would fare no
// better. Passes may overlap (a new report while a send hangs); a report
// goes in one of them only.
void ReportOutbox::start_pass() {
    QStringList queue = pending();
    for (const Held& in_memory : memory_) queue << in_memory.report.name;
    std::sort(queue.begin(), queue.end());
    queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
    ++passes_;
    // The service asked for a pause: the reports wait for the pass that ends it.
    if (backing_off()) {
        end_pass(queue);
        return;
    }
    send_next(std::make_shared<QStringList>(std::move(queue)));
}

void ReportOutbox::send_next(const Queue& queue) {
    while (!queue->isEmpty()) {
        const QString name = queue->takeFirst();
        if (in_flight_.contains(name)) continue;
        if (!take_up(name)) {
            // Another instance is sending it, or has sent it.
            notify(name, false);
            continue;
        }
        if (const auto in_memory = held(name); in_memory != memory_.end()) {
            post_then_next(in_memory->report, queue);
        } else {
            read_then_post(name, queue);
        }
        return;
    }
    end_pass({});
}

// The files are read on the writer thread: a report can be megabytes, and
// the folder is outside the app's hands (a slow disk, a FIFO put there).
void ReportOutbox::read_then_post(const QString& name, const Queue& queue) {
    in_flight_.insert(name);
    QtConcurrent::run(&writer_, [folder = folder_, name] {
        return report_folder::read(folder, name);
    }).then(this, [this, name, queue](const report_folder::Read& read) {
        in_flight_.remove(name);
        if (read.report) {
            post_then_next(*read.report, queue);
            return;
        }
        claims_.erase(name);
        if (!read.set_aside.isEmpty()) set_aside(name, read.set_aside);
        notify(name, false);
        send_next(queue);
    });
}

// Said once: the entry is renamed out of the waiting names, or, when it
// cannot be, left out for the rest of the session.
void ReportOutbox::set_aside(const QString& name, const QString& why) {
    if (set_aside_.contains(name)) return;
    const QFileInfo left(QDir(folder_).filePath(name));
    if (left.exists() || left.isSymLink()) set_aside_.insert(name);
    emit warned("the outbox entry " + name + " is set aside and not sent: " + why);
}

void ReportOutbox::post_then_next(const report_folder::Report& report, const Queue& queue) {
    post(report, [this, queue](bool sent) {
        if (sent) {
            send_next(queue);
        } else {
            end_pass(*queue);
        }
    });
}

void ReportOutbox::end_pass(const QStringList& rest) {
    --passes_;
    for (const QString& name : rest) {
        if (in_flight_.contains(name) || storing_.contains(name)) continue;
        claims_.erase(name);  // another instance may try it later
        notify(name, false);
    }
    if (passes_ > 0) return;
    QStringList unanswered;
    for (const auto& [name, callers] : waiting_)
        if (!storing_.contains(name) && !in_flight_.contains(name)) unanswered << name;
    for (const QString& name : unanswered) notify(name, false);
}

std::vector<ReportOutbox::Held>::const_iterator ReportOutbox::held(const QString& name) const {
    return std::find_if(memory_.begin(), memory_.end(),
                        [&](const Held& in_memory) { return in_memory.report.name == name; });
}

bool ReportOutbox::take_up(const QString& name) {
    const auto in_memory = held(name);
    const bool on_disk = in_memory == memory_.end() || in_memory->on_disk;
    if (on_disk && !claims_.contains(name)) {
        std::unique_ptr<QLockFile> claim = report_folder::claim(folder_, name);
        if (!claim) return false;
        claims_[name] = std::move(claim);
    }
    return true;
}

void ReportOutbox::post(const report_folder::Report& report, std::function<void(bool)> then) {
    const QByteArray id = report_folder::id_of(report.name).toLatin1();
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multipart->append(form_part("text/plain; charset=utf-8", "name=\"id\"", id));
    multipart->append(
        form_part("text/plain; charset=utf-8", "name=\"description\"", report.description));
    if (!report.png.isEmpty()) {
        multipart->append(
            form_part("image/png", "name=\"screenshot\"; filename=\"screen.png\"", report.png));
    }
    QNetworkRequest request(endpoint_);
    // So that a service can drop a second copy (a kill between its receipt and its answer).
    request.setRawHeader("Report-Id", id);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits_.silence.count()));
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->post(request, multipart);
    multipart->setParent(reply);
    reply->setReadBufferSize(limits_.answer_bytes);
    in_flight_.insert(report.name);

    auto answer = std::make_shared<Answer>();
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, [reply, answer, total = limits_.total] {
        answer->failure = "no whole answer within " + ms(total);
        reply->abort();
    });
    limit->start(limits_.total);
    // Only the status counts: the body is dropped as it comes.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, answer, most = limits_.answer_bytes] {
        answer->read += reply->skip(reply->bytesAvailable());
        if (answer->read <= most) return;
        answer->cut = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, answer, name = report.name, then = std::move(then)] {
                then(answered(reply, name, *answer));
            });
}

bool ReportOutbox::answered(QNetworkReply* reply, const QString& name, const Answer& answer) {
    reply->deleteLater();
    in_flight_.remove(name);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = status >= 200 && status < 300;
    const bool sent = ok && (reply->error() == QNetworkReply::NoError || answer.cut);
    if (sent) {
        forget(name);
    } else {
        QString why = why_not_sent(*reply, status, answer.failure, limits_.silence);
        if (const auto pause = asked_pause(*reply, status)) {
            retry_.start(*pause);
            why += QString("; it asked for a pause, and the reports go again in %1 s")
                       .arg(pause->count());
        }
        emit warned("report " + report_folder::id_of(name) + " not sent to " +
                    on_screen(endpoint_) + ": " + why);
    }
    claims_.erase(name);
    notify(name, sent);
    return sent;
}

// Retry-After is a number of seconds or an HTTP date; whichever it is, the
// pause is at least a second (no pass in a tight loop) and at most the limit.
std::optional<std::chrono::seconds> ReportOutbox::asked_pause(const QNetworkReply& reply,
                                                              int status) const {
    if ((status != 429 && status != 503) || !reply.hasRawHeader("Retry-After")) return std::nullopt;
    const QByteArray value = reply.rawHeader("Retry-After").trimmed();
    qint64 seconds = 0;
    bool digits = !value.isEmpty();
    for (const char c : value) digits = digits && c >= '0' && c <= '9';
    if (digits) {
        // A number too long for its type is the longest wait.
        seconds = value.size() > 12 ? limits_.retry_after_most.count() : value.toLongLong();
    } else {
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
        if (!at.isValid()) return std::nullopt;
        seconds = QDateTime::currentDateTimeUtc().secsTo(at);
    }
    return std::chrono::seconds(std::clamp<qint64>(seconds, 1, limits_.retry_after_most.count()));
}

void ReportOutbox::forget(const QString& name) {
    bool on_disk = true;
    if (const auto in_memory = held(name); in_memory != memory_.end()) {
        on_disk = in_memory->on_disk;
        memory_.erase(in_memory);
    }
    if (!on_disk) return;
    if (const QString why = report_folder::remove(folder_, name); !why.isEmpty()) emit warned(why);
}

void ReportOutbox::notify(const QString& name, bool sent) {
    const auto it = waiting_.find(name);
    if (it == waiting_.end()) return;
    const std::vector<std::function<void(bool)>> callers = std::move(it->second);
    waiting_.erase(it);
    // The student has seen it sent: the same text again is a new report.
    // (Sent unseen, by a later pass, a second send of it only says so.)
    if (sent && name == last_name_) last_name_.clear();
    for (const auto& done : callers) done(sent);
}

void ReportOutbox::later(std::function<void(bool)> done, bool sent) {
    QTimer::singleShot(0, this, [done = std::move(done), sent] { done(sent); });
}

}  // namespace Orvanti::app
