#pragma once
// The app's own small files (the settings, the history) on disk, kept as
// the settings always were: written whole to a new file (mode 0600) beside
// the old and renamed over whatever stood there, so a kill leaves the old
// file or the new and a link is replaced, never followed; read only when a
// regular file of a bounded size stands there, never through a link, a
// FIFO or a device.
#include <QByteArray>
#include <QString>
#include <string>

namespace Orvanti::app {

// Writes `bytes` to `path` so; false with `error` set when it could not.
// A file its owner made read-only is left as it is.
bool replace_file(const QString& path, const QByteArray& bytes, std::string& error);

struct SmallFile {
    enum class State { absent, read, unusable };
    State state = State::absent;
    QByteArray bytes;
    std::string why;  // for `unusable`: "is a symbolic link", ...
};

// What stands at `path`: nothing, a regular file of at most `max_size`
// bytes and its bytes, or why it is not read.
SmallFile read_small_file(const QString& path, qint64 max_size);

// The error text of an errno value.
std::string system_error(int error);

}  // namespace Orvanti::app
