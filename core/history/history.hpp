#pragma once
// The student's history as a session keeps it: newest first, at most 200
// entries (the oldest drops), read from the host's store when the session
// first needs it and written back whole after each change. A text in the
// store that is no history (damaged, foreign, too big) is set aside by the
// host, its bytes kept, and the history starts empty: it never stops the app.
#include <cstddef>
#include <deque>

#include "core/history/history_record.hpp"
#include "core/platform/history_store.hpp"

namespace Orvanti::history {

class History {
  public:
    static constexpr std::size_t capacity = 200;

    explicit History(platform::HistoryStore& store) : store_(store) {}
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Reads what the store keeps; only the first call does.
    void load() const;
    const std::deque<HistoryEntry>& entries() const {
        load();
        return entries_;
    }
    bool empty() const { return entries().empty(); }

    // Puts `entry` first and saves; beyond the capacity the oldest drops.
    void add(HistoryEntry entry);
    // Forgets every entry and saves.
    void clear();

  private:
    void save() const;

    platform::HistoryStore& store_;
    // Read on first use: the store a host hands over may not be ready to
    // read while the host itself is still being built.
    mutable std::deque<HistoryEntry> entries_;
    mutable bool loaded_ = false;
};

}  // namespace Orvanti::history
