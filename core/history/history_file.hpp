#pragma once
// The history as the text a host keeps: JSON with a format name and a
// version, the entries newest first.
//
//   {"format": "proporzioni-history", "version": 1, "entries": [
//     {"kind": "classic", "values": ["x", "9", "12", "30"], "outcome": "Risultato",
//      "x": {"exact": "18/5", "decimal": 3.6}, "verdict": null,
//      "time": "2027-01-03T12:12:33Z"}, ...]}
//
// A text is read only when it is exactly such a history: any fault (not
// JSON, another format or version, more entries than the history holds, a
// value in no form a board takes) makes it no history at all, so that the
// host sets it aside whole rather than the app half reading it.
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/history/history_record.hpp"
#include "core/text/json.hpp"

namespace Orvanti::history {

inline constexpr std::string_view format_name = "proporzioni-history";
inline constexpr int format_version = 1;
// Far more than 200 entries take: a bigger text is no history of this app's.
inline constexpr std::size_t max_history_text = std::size_t{1} << 20;

std::string write_history(const std::deque<HistoryEntry>& entries);

struct ReadHistory {
    std::optional<std::deque<HistoryEntry>> entries;
    std::string error;  // why the text is no history
};
ReadHistory read_history(std::string_view text);

// One entry as the file and the dumps write it; the dumps leave the time out.
text::json::Value entry_json(const HistoryEntry& entry, bool with_time);
// The entries as a dump of the history screen gives them, newest first.
text::json::Value history_dump(const std::deque<HistoryEntry>& entries);

// A moment as the history writes it, in UTC: "2027-01-03T12:12:33Z".
std::string utc_time(long long seconds_since_epoch);

}  // namespace Orvanti::history
