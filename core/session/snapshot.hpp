#pragma once
// The place a running app has reached, as a small text a host keeps for a
// reload (the web page's session storage): the shown screen and what the
// logic wrote on it (labels other than its translated ones, the groups
// shown, the tints), the entry slots and the keypad's flag, the slot
// selection, the result records, the verifier's record and the navigation
// memory. Restored into a fresh session, the same screen shows the same
// board, keypad display and result. A text that is no snapshot of this
// app's (damaged, foreign, of another version) restores nothing.
#include <string>
#include <string_view>

namespace Orvanti::session {

class HostBase;

inline constexpr std::string_view snapshot_format = "proporzioni-snapshot";
inline constexpr int snapshot_version = 1;
// Far more than any screen writes.
inline constexpr std::size_t max_snapshot_text = std::size_t{256} * 1024;

std::string write_snapshot(const HostBase& host);

// Starts a fresh session on `host` at the snapshot's place. False, with
// the host left as it was, when the text is no snapshot: the host then
// starts as usual.
bool restore_snapshot(HostBase& host, std::string_view text);

}  // namespace Orvanti::session
