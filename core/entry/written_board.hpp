#pragma once
// A board from a written proportion: the one reader of a proportion as a
// student or a teacher writes it ("3 : 4 = x : 20", "4:x=x:9"), for the
// app's --board option, the web's links and the text a phone shares with
// it. The places of the x say which board it fills: one x the classic
// solver, an x pair in b and c or in a and d the continued solver, none the
// checker.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Orvanti::entry {

enum class BoardKind { classic, continued, check };

// "classic", "continued", "check": the kind as files and dumps name it.
std::string_view board_kind_name(BoardKind kind);
std::optional<BoardKind> board_kind_named(std::string_view name);
// The screen whose board the kind fills.
std::string_view board_screen(BoardKind kind);

// The values of positions a, b, c and d, "x" where the unknown stands.
using BoardValues = std::array<std::string, 4>;

// The board these values fill, by where the x stands; nothing for any other
// placement (two x that are not a pair, three, four).
std::optional<BoardKind> board_kind_of(const BoardValues& values);

struct WrittenBoard {
    BoardKind kind = BoardKind::classic;
    BoardValues values;
};

// The longest text read as a proportion: four values of the keypad's
// length and their signs, with room to spare.
inline constexpr std::size_t max_written_board = 256;

// "a : b = c : d" (or "a : b : c : d"), spaces around the signs free, the
// text around the proportion trimmed, and anything from a "→" on left out
// (the answer the app's own shared text puts after it). Each value is "x"
// ("X" too) or in a form of value_form.hpp, without "," (a decimal comma
// would read as digit grouping, 3,5 as 35); "−" (U+2212) reads as "-".
// Nothing when the text is no such proportion.
std::optional<WrittenBoard> read_board(std::string_view text);

}  // namespace Orvanti::entry
