#include "app/history_file_store.hpp"

#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "app/atomic_file.hpp"

namespace Orvanti::app {

QString default_history_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/history.json";
}

HistoryFileStore::HistoryFileStore(QString path, std::function<void(const std::string&)> warn)
    : path_(path.isEmpty() ? default_history_path() : std::move(path)), warn_(std::move(warn)) {}

platform::KeptHistory HistoryFileStore::load() {
    const SmallFile file = read_small_file(path_, max_file_size);
    switch (file.state) {
        case SmallFile::State::absent:
            return {};
        case SmallFile::State::unusable:
            return {platform::KeptHistory::State::unusable, {}, file.why};
        case SmallFile::State::read:
            break;
    }
    return {platform::KeptHistory::State::text, file.bytes.toStdString(), {}};
}

bool HistoryFileStore::save(std::string_view text) {
    std::string error;
    if (keep_off_) {
        error = "a file that could not be set aside stands in its place";
    } else if (replace_file(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                            error)) {
        save_failed_ = false;
        return true;
    }
    if (!save_failed_)
        warn_("the history could not be saved to " + path_.toStdString() + ": " + error);
    save_failed_ = true;
    return false;
}

// Beside the original, under a name that tells when and why: a link or a
// FIFO is moved as it is (a rename never follows it), a file keeps its bytes.
void HistoryFileStore::set_aside(const std::string& why) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'");
    const QByteArray from = QFile::encodeName(path_);
    QString aside;
    for (int n = 1; n < 100; ++n) {
        const QString candidate =
            path_ + ".damaged-" + stamp + (n > 1 ? "-" + QString::number(n) : "");
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0 && errno == ENOENT) {
            aside = candidate;
            break;
        }
    }
    const std::string what = "the history file " + path_.toStdString() + " " +
                             (why.starts_with("is ") ? why : "could not be read (" + why + ")");
    if (!aside.isEmpty() &&
        std::rename(from.constData(), QFile::encodeName(aside).constData()) == 0) {
        warn_(what + ": it is kept as " + aside.toStdString() + " and the history starts empty");
        return;
    }
    keep_off_ = true;
    warn_(what + ", and it could not be moved aside (" + system_error(errno) +
          "): it is left as it is, and this run keeps its history in memory only");
}

}  // namespace Orvanti::app
