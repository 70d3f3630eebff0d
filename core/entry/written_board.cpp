#include "core/entry/written_board.hpp"

#include <vector>

#include "core/entry/value_form.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::entry {

namespace {

namespace names = navigation::screen_names;

constexpr std::string_view answer_mark = "→";
constexpr std::string_view true_minus = "−";

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The text split at every `sign`.
std::vector<std::string_view> split(std::string_view s, char sign) {
    std::vector<std::string_view> out;
    for (std::size_t at = s.find(sign); at != std::string_view::npos; at = s.find(sign)) {
        out.push_back(s.substr(0, at));
        s.remove_prefix(at + 1);
    }
    out.push_back(s);
    return out;
}

// The four values of "a : b = c : d" or "a : b : c : d", each trimmed.
std::optional<std::array<std::string_view, 4>> four_values(std::string_view text) {
    const std::vector<std::string_view> sides = split(text, '=');
    std::vector<std::string_view> values;
    if (sides.size() == 2) {
        for (std::string_view side : sides) {
            const std::vector<std::string_view> ratio = split(side, ':');
            if (ratio.size() != 2) return std::nullopt;
            values.insert(values.end(), ratio.begin(), ratio.end());
        }
    } else if (sides.size() == 1) {
        values = split(text, ':');
    }
    if (values.size() != 4) return std::nullopt;
    return std::array<std::string_view, 4>{trimmed(values[0]), trimmed(values[1]),
                                           trimmed(values[2]), trimmed(values[3])};
}

std::optional<std::string> board_value(std::string_view written) {
    if (written == "x" || written == "X") return std::string("x");
    if (written.empty() || text::contains(written, ",") || !is_value_form(written))
        return std::nullopt;
    return std::string(written);
}

}  // namespace

std::string_view board_kind_name(BoardKind kind) {
    switch (kind) {
        case BoardKind::classic:
            return "classic";
        case BoardKind::continued:
            return "continued";
        case BoardKind::check:
            break;
    }
    return "check";
}

std::optional<BoardKind> board_kind_named(std::string_view name) {
    for (const BoardKind k : {BoardKind::classic, BoardKind::continued, BoardKind::check})
        if (board_kind_name(k) == name) return k;
    return std::nullopt;
}

std::string_view board_screen(BoardKind kind) {
    switch (kind) {
        case BoardKind::classic:
            return names::Risolutore_proporzioni_classiche;
        case BoardKind::continued:
            return names::Risolutore_proporzioni_continue;
        case BoardKind::check:
            break;
    }
    return names::Verificatore_proporzioni;
}

std::optional<BoardKind> board_kind_of(const BoardValues& v) {
    int xs = 0;
    for (const std::string& value : v) xs += value == "x" ? 1 : 0;
    const bool inner_pair = v[1] == "x" && v[2] == "x";
    const bool outer_pair = v[0] == "x" && v[3] == "x";
    if (xs == 0) return BoardKind::check;
    if (xs == 1) return BoardKind::classic;
    if (xs == 2 && (inner_pair || outer_pair)) return BoardKind::continued;
    return std::nullopt;
}

std::optional<WrittenBoard> read_board(std::string_view text) {
    if (text.size() > max_written_board) return std::nullopt;
    if (const std::size_t answer = text.find(answer_mark); answer != std::string_view::npos)
        text = text.substr(0, answer);
    const std::string plain = text::replace_all(trimmed(text), true_minus, "-");
    const auto written = four_values(plain);
    if (!written) return std::nullopt;
    WrittenBoard board;
    for (std::size_t i = 0; i < 4; ++i) {
        std::optional<std::string> value = board_value((*written)[i]);
        if (!value) return std::nullopt;
        board.values[i] = std::move(*value);
    }
    const std::optional<BoardKind> kind = board_kind_of(board.values);
    if (!kind) return std::nullopt;
    board.kind = *kind;
    return board;
}

}  // namespace Orvanti::entry
