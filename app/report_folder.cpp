#include "app/report_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace Orvanti::app::report_folder {

namespace {

namespace fs = std::filesystem;

constexpr const char* description_file = "description.txt";
constexpr const char* screen_file = "screen.png";
constexpr const char* partial_suffix = ".partial";
constexpr const char* sent_suffix = ".sent";
constexpr const char* lock_suffix = ".lock";
constexpr const char* aside_suffix = ".aside";
// A live holder keeps its claim however long its send takes (the lock is
// also held with flock); this only ages out a claim left on another host.
constexpr std::chrono::minutes claim_stale_after{10};
// A claim as QLockFile writes it is a few lines; a bigger file is not one.
constexpr off_t max_lock_bytes = 4096;
// A report is two files in one folder: a deeper tree is not the app's.
constexpr int max_depth = 16;

QString path(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file descriptor of an opened file, closed when it goes.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

  private:
    int fd_;
};

// Opens a folder itself, never the target of a link, and never waits (a
// FIFO in its place is refused before it is opened).
int open_folder_at(int at, const char* name) {
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

bool remove_entry_at(int at, const char* name, int depth);

bool remove_content(int folder, int depth) {
    const int copy = ::dup(folder);
    if (copy < 0) return false;
    DIR* listing = ::fdopendir(copy);
    if (listing == nullptr) {
        ::close(copy);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(listing)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    }
    ::closedir(listing);
    bool ok = true;
    for (const std::string& name : names) ok = remove_entry_at(folder, name.c_str(), depth) && ok;
    return ok;
}

// Removes the entry `name` of the folder `at`: a folder with everything in
// it, anything else as the entry itself, so a link goes and its target
// stays as it was.
bool remove_entry_at(int at, const char* name, int depth) {
    const Fd folder(open_folder_at(at, name));
    if (!folder.ok()) {
        if (errno == ENOENT) return true;
        if (errno != ENOTDIR && errno != ELOOP) return false;
        return ::unlinkat(at, name, 0) == 0 || errno == ENOENT;
    }
    if (depth >= max_depth || !remove_content(folder.get(), depth + 1)) return false;
    return ::unlinkat(at, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

bool remove_path(const QString& entry) {
    return remove_entry_at(AT_FDCWD, native(entry).constData(), 0);
}

// The folder made if need be, and then only its owner let in; why not, or
// empty. A link in its place is refused, not followed.
QString make_private_folder(const QString& folder) {
    if (QString fault = folder_fault(folder); !fault.isEmpty()) return fault;
    std::error_code error;
    fs::create_directories(fs::path(native(folder).toStdString()), error);
    if (error)
        return "cannot make the folder " + folder + ": " + QString::fromStdString(error.message());
    const Fd fd(open_folder_at(AT_FDCWD, native(folder).constData()));
    if (!fd.ok() || ::fchmod(fd.get(), S_IRWXU) != 0)
        return "cannot make the folder " + folder + " private: " + error_text(errno);
    return {};
}

QString write_private(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    // NewOnly creates the file or fails: an entry in its place, a link
    // included, is never written through.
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

// QLockFile reads a claim that stands already, following a link and
// waiting on a FIFO: anything at the claim's name that is not a small
// regular file is not an instance's claim, and goes (as the entry itself).
void clear_foreign_claim(const QString& file) {
    struct stat st {};
    const QByteArray name = native(file);
    if (::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode)) return;
    if (S_ISREG(st.st_mode) && st.st_size <= max_lock_bytes) return;
    ::unlink(name.constData());
}

std::unique_ptr<QLockFile> try_claim(const QString& file) {
    clear_foreign_claim(file);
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
    if (why.isEmpty() && ::rename(native(partial).constData(), native(file).constData()) != 0)
        why = "cannot complete " + file + ": " + error_text(errno);
    if (!why.isEmpty()) QFile::remove(partial);
    return why;
}

bool exists_as_entry(const QString& entry) {
    struct stat st {};
    return ::lstat(native(entry).constData(), &st) == 0;
}

QString size_text(qint64 bytes) {
    constexpr qint64 mib = qint64{1024} * 1024;
    return bytes >= mib ? QString("%1 MiB").arg(bytes / mib) : QString("%1 KiB").arg(bytes / 1024);
}

struct FileRead {
    QByteArray bytes;
    QString fault;  // why the file cannot be part of a report
};

// One file of a report, read only when it is a regular file within `cap`:
// looked at before it is opened (a FIFO would wait for a writer, a device
// may act when opened), opened without following a link or waiting, and
// read no further than the cap even when it grows meanwhile.
FileRead read_report_file(int folder, const char* file, qint64 cap, bool required) {
    FileRead out;
    struct stat st {};
    if (::fstatat(folder, file, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT || required) out.fault = QString("%1: %2").arg(file, error_text(errno));
        return out;
    }
    if (S_ISLNK(st.st_mode)) {
        out.fault = QString("%1 is a symbolic link").arg(file);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.fault = QString("%1 is not a regular file").arg(file);
        return out;
    }
    if (st.st_size > cap) {
        out.fault = QString("%1 is larger than %2").arg(file, size_text(cap));
        return out;
    }
    const Fd fd(::openat(folder, file, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd.ok() || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        out.fault = QString("%1 cannot be opened as a regular file").arg(file);
        return out;
    }
    // One byte beyond the cap tells a file that grew past it.
    const auto most = static_cast<qsizetype>(cap) + 1;
    out.bytes.resize(std::min<qsizetype>(static_cast<qsizetype>(opened.st_size) + 1, most));
    qsizetype done = 0;
    for (;;) {
        if (done == out.bytes.size()) {
            if (done == most) break;
            out.bytes.resize(std::min<qsizetype>(most, done + qsizetype{64} * 1024));
        }
        const ssize_t n = ::read(fd.get(), out.bytes.data() + done,
                                 static_cast<std::size_t>(out.bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.fault = QString("%1: %2").arg(file, error_text(errno));
            return out;
        }
        if (n == 0) break;
        done += n;
    }
    if (done > cap) {
        out.fault = QString("%1 is larger than %2").arg(file, size_text(cap));
        return out;
    }
    out.bytes.truncate(done);
    return out;
}

// Renames an unfit report out of the waiting names, so that no instance
// reads it again; what it holds stays as it was.
Read set_aside(const QString& folder, const QString& name, const QString& why) {
    const QString from = path(folder, name);
    const QString to = path(folder, name + aside_suffix);
    QString said = why;
    if (exists_as_entry(to) || ::rename(native(from).constData(), native(to).constData()) != 0) {
        said += exists_as_entry(to) ? QString("; ") + (name + aside_suffix) + " is taken"
                                    : "; it cannot be renamed: " + error_text(errno);
    }
    return {std::nullopt, said};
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

QString folder_fault(const QString& folder) {
    struct stat st {};
    if (::lstat(native(folder).constData(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return "the outbox " + folder + " is a symbolic link";
    if (!S_ISDIR(st.st_mode)) return "the outbox " + folder + " is not a folder";
    return {};
}

Kept keep_text(const QString& folder, const QString& name, const QByteArray& description) {
    if (QString why = make_private_folder(folder); !why.isEmpty()) return {nullptr, why};
    // Claimed before it can be seen, so that no other instance sends it
    // while this one adds the screenshot or waits for the answer.
    auto claim = try_claim(path(folder, name + lock_suffix));
    if (!claim) return {nullptr, "cannot claim a report in " + folder};
    const QString partial = path(folder, name + partial_suffix);
    QString why;
    if (::mkdir(native(partial).constData(), S_IRWXU) != 0)
        why = "cannot make the folder " + partial + ": " + error_text(errno);
    if (why.isEmpty()) why = write_private(path(partial, description_file), description);
    if (why.isEmpty() &&
        ::rename(native(partial).constData(), native(path(folder, name)).constData()) != 0)
        why = "cannot complete " + partial + ": " + error_text(errno);
    if (!why.isEmpty()) {
        remove_path(partial);
        return {nullptr, why};
    }
    return {std::move(claim), {}};
}

QString add_screen(const QString& folder, const QString& name, const QByteArray& png) {
    if (QString fault = folder_fault(folder); !fault.isEmpty()) return fault;
    return write_whole(path(path(folder, name), screen_file), png);
}

void sweep(const QString& folder, std::chrono::seconds abandoned_after) {
    if (!folder_fault(folder).isEmpty()) return;
    const auto abandoned = std::chrono::system_clock::now() - abandoned_after;
    const QDir dir(folder);
    // Every entry, hidden and special ones too, each judged by what it is
    // itself (lstat), never by a link's target.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString entry = dir.filePath(name);
        struct stat st {};
        if (::lstat(native(entry).constData(), &st) != 0) continue;
        const bool folder_entry = S_ISDIR(st.st_mode);
        const auto changed = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
        if (name.endsWith(sent_suffix) ||
            (name.endsWith(partial_suffix) && (!folder_entry || changed < abandoned))) {
            remove_path(entry);
        } else if (name.endsWith(lock_suffix)) {
            clear_foreign_claim(entry);
            const QString report = name.chopped(static_cast<qsizetype>(strlen(lock_suffix)));
            if (exists_as_entry(dir.filePath(report)) ||
                exists_as_entry(dir.filePath(report + partial_suffix)) || !exists_as_entry(entry) ||
                folder_entry)
                continue;
            // Free or left by a dead instance: taking it and letting go removes it.
            if (QLockFile orphan(entry); orphan.tryLock(0)) orphan.unlock();
        }
    }
}

QStringList waiting(const QString& folder) {
    if (!folder_fault(folder).isEmpty()) return {};
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return name.contains('.'); });
    return names;
}

std::unique_ptr<QLockFile> claim(const QString& folder, const QString& name) {
    if (!folder_fault(folder).isEmpty()) return nullptr;
    auto lock = try_claim(path(folder, name + lock_suffix));
    // Sent and removed by another instance between the listing and the claim.
    if (lock && !exists_as_entry(path(folder, name))) return nullptr;
    return lock;
}

Read read(const QString& folder, const QString& name) {
    if (!folder_fault(folder).isEmpty()) return {};
    const Fd report(open_folder_at(AT_FDCWD, native(path(folder, name)).constData()));
    if (!report.ok()) {
        if (errno == ENOENT) return {};  // sent by another instance meanwhile
        if (errno == ELOOP) return set_aside(folder, name, "it is a symbolic link");
        if (errno == ENOTDIR) return set_aside(folder, name, "it is not a folder");
        return set_aside(folder, name, "it cannot be opened: " + error_text(errno));
    }
    FileRead text = read_report_file(report.get(), description_file, max_description_bytes, true);
    if (!text.fault.isEmpty()) return set_aside(folder, name, text.fault);
    FileRead png = read_report_file(report.get(), screen_file, max_screen_bytes, false);
    if (!png.fault.isEmpty()) return set_aside(folder, name, png.fault);
    return {Report{name, std::move(text.bytes), std::move(png.bytes)}, {}};
}

QString remove(const QString& folder, const QString& name) {
    if (QString fault = folder_fault(folder); !fault.isEmpty()) return fault;
    // Out of the waiting names at once, so that no instance sends it again
    // even when the files take time to go.
    const QString sent = path(folder, name + sent_suffix);
    if (::rename(native(path(folder, name)).constData(), native(sent).constData()) != 0)
        return "cannot remove the sent report " + name + ": " + error_text(errno);
    if (!remove_path(sent)) return "cannot remove all of the sent report " + name;
    return {};
}

}  // namespace Orvanti::app::report_folder
