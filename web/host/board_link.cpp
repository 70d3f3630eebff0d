#include "web/host/board_link.hpp"

#include <algorithm>
#include <iterator>

#include "core/text/utf8.hpp"

namespace Orvanti::web {

namespace {

// The board each parameter names; the share target's text names none of
// its own (its x say which).
std::optional<entry::BoardKind> named_kind(std::string_view parameter) {
    if (parameter == "p") return entry::BoardKind::classic;
    if (parameter == "c") return entry::BoardKind::continued;
    if (parameter == "v") return entry::BoardKind::check;
    return std::nullopt;
}

}  // namespace

BoardLink read_board_link(std::string_view parameter, std::string_view value) {
    if (parameter.empty()) return {};
    const bool known = std::find(std::begin(board_link_parameters), std::end(board_link_parameters),
                                 parameter) != std::end(board_link_parameters);
    if (!known) return {std::nullopt, "the link's parameter is not one a board is read from"};
    const std::string quoted = "\"" + text::one_line(value, 60) + "\"";
    if (parameter == "open") {
        const std::optional<entry::BoardKind> empty = entry::board_kind_named(value);
        if (!empty)
            return {std::nullopt,
                    "the link's open=" + quoted + " is not a board (classic, continued or check)"};
        return {entry::WrittenBoard{*empty, {}}, {}};
    }
    std::optional<entry::WrittenBoard> board = entry::read_board(value);
    if (!board)
        return {std::nullopt, "the link's " + std::string(parameter) + "=" + quoted +
                                  " is not a proportion a : b = c : d with one x, an x pair or "
                                  "none, its values as the keypad writes them"};
    const std::optional<entry::BoardKind> kind = named_kind(parameter);
    if (kind && *kind != board->kind)
        return {std::nullopt, "the link's " + std::string(parameter) + "=" + quoted + " is a " +
                                  std::string(entry::board_kind_name(board->kind)) +
                                  " proportion, not a " +
                                  std::string(entry::board_kind_name(*kind)) + " one"};
    return {std::move(board), {}};
}

}  // namespace Orvanti::web
