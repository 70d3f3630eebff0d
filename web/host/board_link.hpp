#pragma once
// A board the page is opened with: a link's query names the board and
// writes its proportion (?p=3:4=x:20 the classic solver, ?c=4:x:x:9 the
// continued one, ?v=2:3=4:6 the checker), and the installed app's share
// target hands over what another app shared (?text=3 : 4 = x : 10), read as
// the board its x make it. Every one is read by the core's one reader of a
// written proportion, the one the phone app's --board uses. The installed
// app's shortcuts open a board empty (?open=classic, ?open=check).
#include <optional>
#include <string>
#include <string_view>

#include "core/entry/written_board.hpp"

namespace Orvanti::web {

// The query's parameters a board is read from, in the order they are looked for.
inline constexpr std::string_view board_link_parameters[] = {"p", "c", "v", "text", "open"};

struct BoardLink {
    std::optional<entry::WrittenBoard> board;
    // Why a link names a board and none opens (empty when it opens, or
    // when there was no link): for the host's log, once.
    std::string why;
};

// `parameter` is one of board_link_parameters (or empty: no link), `value`
// its decoded value.
BoardLink read_board_link(std::string_view parameter, std::string_view value);

}  // namespace Orvanti::web
