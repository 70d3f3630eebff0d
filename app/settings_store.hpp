#pragma once
// The device's preference store: an INI file in the user's configuration
// folder. It is read once, at start, and only when a regular file of a sane
// size stands there; anything else in its place (a link, a FIFO, a device,
// a huge file) counts as damaged and reads as empty. A save writes the
// app's own keys to a new file beside it and renames that over whatever
// stood there, so nothing is written through a link, and a kill leaves the
// old file or the new.
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "core/platform/preference_overlay.hpp"

namespace Orvanti::app {

class SettingsStore final : public platform::PreferenceStore {
  public:
    // Larger than any file the app writes by orders of magnitude.
    static constexpr qint64 max_file_size = qint64{64} * 1024;

    // `path` empty: proporzioni.ini in the user's configuration folder.
    explicit SettingsStore(QString path = {});
    std::optional<std::string> read(const std::string& key) const override;
    bool write(const std::map<std::string, std::string>& values) override;

    const QString& file_name() const { return path_; }
    // Why the file was not read ("is a symbolic link", ...), or empty.
    const std::string& damage() const { return damage_; }
    // Why the last save failed, or empty.
    const std::string& save_error() const { return save_error_; }

    // The INI text of `values`, as QSettings reads it back.
    static QByteArray ini_text(const std::map<std::string, std::string>& values);

  private:
    void read_file();

    QString path_;
    std::map<std::string, std::string> values_;
    std::string damage_;
    std::string save_error_;
};

}  // namespace Orvanti::app
