#pragma once
// The history's store on Qt: history.json in the app's data folder, read
// and written as the settings file is (app/atomic_file.hpp). What stands
// there and is no history is renamed beside it, its bytes kept, and named
// once in the host's warnings. Once such a file could not be moved aside,
// nothing is saved over it: the history lives in memory for the run.
#include <QString>
#include <functional>
#include <string>

#include "core/platform/history_store.hpp"

namespace Orvanti::app {

class HistoryFileStore final : public platform::HistoryStore {
  public:
    // Far more than the app writes for 200 entries (about 40 KiB).
    static constexpr qint64 max_file_size = qint64{1} << 20;

    // `path` empty: history.json in the app's data folder. `warn` is where
    // the host's warnings go.
    HistoryFileStore(QString path, std::function<void(const std::string&)> warn);

    platform::KeptHistory load() override;
    bool save(std::string_view text) override;
    void set_aside(const std::string& why) override;

    const QString& file_name() const { return path_; }

  private:
    QString path_;
    std::function<void(const std::string&)> warn_;
    bool keep_off_ = false;     // a file not moved aside stands in the way
    bool save_failed_ = false;  // the last save failed (said once until one succeeds)
};

// history.json in the app's data folder.
QString default_history_path();

}  // namespace Orvanti::app
