#include "app/report_folder.hpp"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Orvanti::app::report_folder {

namespace {

namespace fs = std::filesystem;

constexpr const char* description_file = "description.txt";
constexpr const char* screen_file = "screen.png";
constexpr const char* partial_suffix = ".partial";
constexpr const char* sent_suffix = ".sent";
constexpr const char* lock_suffix = ".lock";
// A live holder keeps its claim however long its send takes (the lock is
// also held with flock); this only ages out a claim left on another host.
constexpr std::chrono::minutes claim_stale_after{10};

QString path(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

fs::path native(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

QString text(const std::error_code& error) {
    return QString::fromStdString(error.message());
}

// The folder with only its owner let in; why not, or empty.
QString make_private_folder(const QString& folder) {
    std::error_code error;
    fs::create_directories(native(folder), error);
    if (!error)
        fs::permissions(native(folder), fs::perms::owner_all, fs::perm_options::replace, error);
    return error ? "cannot make the folder " + folder + ": " + text(error) : QString();
}

QString write_private(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A write that stops short says why only when it is tried again.
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    return written ? QString() : "cannot write " + file + ": " + out.errorString();
}

std::unique_ptr<QLockFile> try_claim(const QString& file) {
    auto lock = std::make_unique<QLockFile>(file);
    lock->setStaleLockTime(claim_stale_after);
    if (!lock->tryLock(0)) return nullptr;
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return lock;
}

// Written under a temporary name and renamed once whole: a kill at any
// moment leaves the file complete or absent.
QString write_whole(const QString& file, const QByteArray& bytes) {
    const QString partial = file + partial_suffix;
    QString why = write_private(partial, bytes);
    if (why.isEmpty()) {
        std::error_code error;
        fs::rename(native(partial), native(file), error);
        if (error) why = "cannot complete " + file + ": " + text(error);
    }
    if (!why.isEmpty()) QFile::remove(partial);
    return why;
}

}  // namespace

QString new_name() {
    return QString("%1-%2")
        .arg(QDateTime::currentMSecsSinceEpoch(), 15, 10, QChar('0'))
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QString id_of(const QString& name) {
    return name.section('-', 1);
}

QByteArray encode_png(const QImage& screen) {
    QByteArray png;
    if (screen.isNull()) return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!screen.save(&buffer, "PNG")) png.clear();
    return png;
}

Kept keep_text(const QString& folder, const QString& name, const QByteArray& description) {
    if (QString why = make_private_folder(folder); !why.isEmpty()) return {nullptr, why};
    // Claimed before it can be seen, so that no other instance sends it
    // while this one adds the screenshot or waits for the answer.
    auto claim = try_claim(path(folder, name + lock_suffix));
    if (!claim) return {nullptr, "cannot claim a report in " + folder};
    const QString partial = path(folder, name + partial_suffix);
    QString why = make_private_folder(partial);
    if (why.isEmpty()) why = write_private(path(partial, description_file), description);
    if (why.isEmpty()) {
        std::error_code error;
        fs::rename(native(partial), native(path(folder, name)), error);
        if (error) why = "cannot complete " + partial + ": " + text(error);
    }
    if (!why.isEmpty()) {
        QDir(partial).removeRecursively();
        return {nullptr, why};
    }
    return {std::move(claim), {}};
}

QString add_screen(const QString& folder, const QString& name, const QByteArray& png) {
    return write_whole(path(path(folder, name), screen_file), png);
}

void sweep(const QString& folder, std::chrono::seconds abandoned_after) {
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addSecs(-abandoned_after.count());
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        const bool finished = entry.isDir() && name.endsWith(sent_suffix);
        const bool left = entry.isDir() && name.endsWith(partial_suffix) &&
                          entry.lastModified().toUTC() < abandoned;
        if (finished || left) {
            QDir(entry.filePath()).removeRecursively();
        } else if (entry.isFile() && name.endsWith(lock_suffix)) {
            const QString report = name.chopped(static_cast<qsizetype>(strlen(lock_suffix)));
            if (dir.exists(report) || dir.exists(report + partial_suffix)) continue;
            // Free or left by a dead instance: taking it and letting go removes it.
            if (QLockFile orphan(entry.filePath()); orphan.tryLock(0)) orphan.unlock();
        }
    }
}

QStringList waiting(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return name.contains('.'); });
    return names;
}

std::unique_ptr<QLockFile> claim(const QString& folder, const QString& name) {
    auto lock = try_claim(path(folder, name + lock_suffix));
    // Sent and removed by another instance between the listing and the claim.
    if (lock && !QFileInfo::exists(path(path(folder, name), description_file))) return nullptr;
    return lock;
}

std::optional<Report> read(const QString& folder, const QString& name) {
    const QString report = path(folder, name);
    QFile description(path(report, description_file));
    if (!description.open(QIODevice::ReadOnly)) return std::nullopt;
    Report out{name, description.readAll(), {}};
    if (QFile png(path(report, screen_file)); png.open(QIODevice::ReadOnly))
        out.png = png.readAll();
    return out;
}

QString remove(const QString& folder, const QString& name) {
    // Out of the waiting names at once, so that no instance sends it again
    // even when the files take time to go.
    const QString sent = path(folder, name + sent_suffix);
    std::error_code error;
    fs::rename(native(path(folder, name)), native(sent), error);
    if (error) return "cannot remove the sent report " + name + ": " + text(error);
    QDir(sent).removeRecursively();
    return {};
}

}  // namespace Orvanti::app::report_folder
