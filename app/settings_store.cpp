#include "app/settings_store.hpp"

#include <sys/stat.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>

#include "app/atomic_file.hpp"
#include "core/localisation/preferences.hpp"

namespace Orvanti::app {

namespace {

// The keys the app itself stores; whatever else a file holds is not its
// own and is never carried into the next file.
constexpr const char* own_keys[] = {localisation::Preferences::language_key,
                                    localisation::Preferences::consent_key};

QString default_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Proporzioni/proporzioni.ini";
}

bool plain_key(const std::string& key) {
    if (key.empty()) return false;
    for (const char c : key) {
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) return false;
    }
    return true;
}

bool has_control(const std::string& value) {
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

// A value as QSettings writes a string: a leading "@" doubled (it marks a
// typed value), quotes around a value with a separator or an outer space,
// and backslash escapes for the quote and the backslash.
QByteArray escaped(const std::string& value) {
    QByteArray out;
    if (!value.empty() && value.front() == '@') out += '@';
    bool quotes = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    for (const char c : value) {
        if (c == ';' || c == ',' || c == '=') quotes = true;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return quotes ? '"' + out + '"' : out;
}

}  // namespace

SettingsStore::SettingsStore(QString path)
    : path_(path.isEmpty() ? default_path() : std::move(path)) {
    read_file();
}

// Looked at before it is opened: opening a FIFO waits for a writer, and
// opening a device can act on it. The file is read only when it is a
// regular file of a sane size.
void SettingsStore::read_file() {
    const QByteArray name = QFile::encodeName(path_);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) damage_ = "cannot be looked at: " + system_error(errno);
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        damage_ = "is a symbolic link";
    } else if (!S_ISREG(st.st_mode)) {
        damage_ = "is not a regular file";
    } else if (st.st_size > max_file_size) {
        damage_ = "is larger than " + std::to_string(max_file_size / 1024) + " KiB";
    }
    if (!damage_.empty()) return;
    const QSettings settings(path_, QSettings::IniFormat);
    for (const char* key : own_keys) {
        if (settings.contains(key)) values_[key] = settings.value(key).toString().toStdString();
    }
}

std::optional<std::string> SettingsStore::read(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

QByteArray SettingsStore::ini_text(const std::map<std::string, std::string>& values) {
    QByteArray out = "[General]\n";
    for (const auto& [key, value] : values)
        out += QByteArray::fromStdString(key) + '=' + escaped(value) + '\n';
    return out;
}

bool SettingsStore::write(const std::map<std::string, std::string>& values) {
    std::map<std::string, std::string> next = values_;
    for (const auto& [key, value] : values) {
        // The app's keys and values are words; anything else is a mistake
        // that must not reach the file as a line of its own.
        if (!plain_key(key) || has_control(value)) {
            save_error_ = "a key or a value that is not a word of the app's";
            return false;
        }
        next[key] = value;
    }
    save_error_.clear();
    if (!replace_file(path_, ini_text(next), save_error_)) return false;
    values_ = std::move(next);
    return true;
}

}  // namespace Orvanti::app
