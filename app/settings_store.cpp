#include "app/settings_store.hpp"

namespace Orvanti::app {

SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "Proporzioni", "proporzioni") {}

std::optional<std::string> SettingsStore::read(const std::string& key) const {
    const QString k = QString::fromStdString(key);
    if (!settings_.contains(k)) return std::nullopt;
    return settings_.value(k).toString().toStdString();
}

bool SettingsStore::write(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values)
        settings_.setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

}  // namespace Orvanti::app
