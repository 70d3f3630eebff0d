#include "app/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace Orvanti::app {

std::string system_error(int error) {
    return std::strerror(error);
}

namespace {

bool write_all(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

// Writes `bytes` to a new file beside `path` and renames it over whatever
// entry stands at `path`: a link is replaced, never followed, and a FIFO or
// a device is replaced without a byte going through it.
bool replace_file(const QString& path, const QByteArray& bytes, std::string& error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = "cannot create its folder";
        return false;
    }
    const QByteArray target = QFile::encodeName(path);
    // A settings file its owner made read-only stays as it is, though its
    // folder would let a rename replace it.
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::access(target.constData(), W_OK) != 0) {
        error = system_error(errno);
        return false;
    }
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = system_error(errno);
        return false;
    }
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        error = system_error(failure);
        return false;
    }
    // Judged by what now stands at the path, not by the calls that made it.
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size != bytes.size()) {
        error = "the file in place is not the one written";
        return false;
    }
    return true;
}

// Looked at before it is opened (opening a FIFO waits for a writer, and
// opening a device can act on it), opened without following a link, and
// looked at again once open, in case another entry took its place between.
SmallFile read_small_file(const QString& path, qint64 max_size) {
    SmallFile out;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) {
            out.state = SmallFile::State::unusable;
            out.why = "cannot be looked at: " + system_error(errno);
        }
        return out;
    }
    out.state = SmallFile::State::unusable;
    const auto judge = [&](const struct stat& s) {
        if (S_ISLNK(s.st_mode)) return std::string("is a symbolic link");
        if (!S_ISREG(s.st_mode)) return std::string("is not a regular file");
        if (s.st_size > max_size)
            return "is larger than " + std::to_string(max_size / 1024) + " KiB";
        return std::string();
    };
    if (out.why = judge(st); !out.why.empty()) return out;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.why = "cannot be opened: " + system_error(errno);
        return out;
    }
    if (::fstat(fd, &st) != 0 || !(out.why = judge(st)).empty()) {
        if (out.why.empty()) out.why = "cannot be looked at: " + system_error(errno);
        ::close(fd);
        return out;
    }
    // One byte more than allowed tells a file that grew since.
    QByteArray bytes(static_cast<qsizetype>(max_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t n =
            ::read(fd, bytes.data() + have, static_cast<std::size_t>(bytes.size() - have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.why = "cannot be read: " + system_error(errno);
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        have += n;
    }
    ::close(fd);
    if (have > max_size) {
        out.why = "is larger than " + std::to_string(max_size / 1024) + " KiB";
        return out;
    }
    bytes.truncate(have);
    out.state = SmallFile::State::read;
    out.bytes = std::move(bytes);
    return out;
}

}  // namespace Orvanti::app
