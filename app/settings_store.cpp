#include "app/settings_store.hpp"

namespace Orvanti::app {

namespace {

constexpr const char* organisation = "Proporzioni";
constexpr const char* application = "proporzioni";

}  // namespace

SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, organisation, application) {}

std::optional<std::string> SettingsStore::read(const std::string& key) const {
    const QString k = QString::fromStdString(key);
    if (!settings_.contains(k)) return std::nullopt;
    return settings_.value(k).toString().toStdString();
}

// A QSettings object reports the first error it ever met, and reading a
// damaged file is one: through the long-lived object every later save of
// such a file would read as failed, though the file was written. An object
// of its own per save reports that save alone.
bool SettingsStore::write(const std::map<std::string, std::string>& values) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation, application);
    // Never written in place: a kill mid-save leaves the old file or the new.
    settings.setAtomicSyncRequired(true);
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace Orvanti::app
