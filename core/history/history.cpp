#include "core/history/history.hpp"

#include <utility>

#include "core/history/history_file.hpp"

namespace Orvanti::history {

void History::load() const {
    if (loaded_) return;
    loaded_ = true;
    const platform::KeptHistory kept = store_.load();
    switch (kept.state) {
        case platform::KeptHistory::State::none:
            return;
        case platform::KeptHistory::State::unusable:
            store_.set_aside(kept.why);
            return;
        case platform::KeptHistory::State::text:
            break;
    }
    ReadHistory read = read_history(kept.text);
    if (read.entries) {
        entries_ = std::move(*read.entries);
    } else {
        store_.set_aside(read.error);
    }
}

void History::add(HistoryEntry entry) {
    load();
    entries_.push_front(std::move(entry));
    while (entries_.size() > capacity) entries_.pop_back();
    save();
}

void History::clear() {
    load();
    entries_.clear();
    save();
}

void History::save() const {
    store_.save(write_history(entries_));
}

}  // namespace Orvanti::history
