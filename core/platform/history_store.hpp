#pragma once
// Where a host keeps the student's history between runs: one text, read
// once when its session first needs it and written whole after each change.
// The host knows its files or its browser storage; the session knows the
// text and decides whether it is a history.
#include <string>
#include <string_view>

namespace Orvanti::platform {

// What a host found where the history is kept.
struct KeptHistory {
    enum class State {
        none,      // nothing is kept yet (a first run, or a cleared store)
        text,      // `text` holds what was kept
        unusable,  // something stands there that is not read (a link, a FIFO, a huge file)
    };
    State state = State::none;
    std::string text;
    std::string why;  // for `unusable`, what it is, for the log
};

class HistoryStore {
  public:
    virtual ~HistoryStore() = default;
    virtual KeptHistory load() = 0;
    // Puts `text` in place of what was kept, whole: a kill leaves the old
    // text or the new. A store that fails says so where the host's warnings
    // go and returns false; the session keeps its history and the next save
    // writes it all.
    virtual bool save(std::string_view text) = 0;
    // What load() found is no history the session reads (`why` says what is
    // wrong with it): the host moves it aside, its bytes kept beside the
    // original under another name, and says once in its log that the
    // history starts empty and where the old one went.
    virtual void set_aside(const std::string& why) = 0;
};

// A store that keeps nothing: a host that has no place for a history yet.
class NoHistoryStore final : public HistoryStore {
  public:
    KeptHistory load() override { return {}; }
    bool save(std::string_view /*text*/) override { return true; }
    void set_aside(const std::string& /*why*/) override {}
};

}  // namespace Orvanti::platform
