#include "core/automation/script_check.hpp"

#include <algorithm>
#include <charconv>

#include "core/text/utf8.hpp"

namespace Orvanti::automation {

namespace {

constexpr std::size_t quoted_chars = 80;

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<int> parse_side(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min_window_side || value > max_window_side) return std::nullopt;
    return value;
}

// What is wrong with one command, or empty.
std::string fault_of(const Command& c, const WritableFile& writable) {
    const std::string& arg = c.arg;
    if (c.name == "tap") {
        if (arg.empty() || arg.size() > max_control_name || text::contains(arg, " "))
            return "tap needs one control name";
    } else if (c.name == "key") {
        if (arg.empty()) return "key needs an argument";
        if (has_control_character(arg))
            return "key types text; a control character is not text (name the key: Enter, "
                   "Escape, Backspace, Delete, Tab)";
    } else if (c.name == "shot") {
        if (arg.empty() || !writable(arg))
            return "shot needs a PNG file in a folder this user can write";
    } else if (c.name == "size") {
        if (!parse_window_size(arg)) return std::string("size needs ") + window_sizes_text;
    } else if (c.name == "theme") {
        if (arg != "light" && arg != "dark") return "theme is light or dark";
    } else if (c.name == "wait" || c.name == "dump" || c.name == "kill") {
        if (!arg.empty()) return c.name + " takes no argument";
    } else {
        return "unknown command \"" + text::one_line(c.name, quoted_chars) + "\"";
    }
    return {};
}

}  // namespace

std::optional<WindowSize> parse_window_size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parse_side(text.substr(0, x));
    const auto h = parse_side(text.substr(x + 1));
    if (!w || !h || std::max(*w, *h) < min_window_long_side) return std::nullopt;
    return WindowSize{*w, *h};
}

std::vector<Command> commands_of(std::string_view text) {
    std::vector<Command> out;
    int number = 0;
    while (true) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        if (!line.empty() && line.front() != '#') {
            const auto space = line.find(' ');
            out.push_back({number, std::string(line.substr(0, space)),
                           space == std::string_view::npos
                               ? std::string()
                               : std::string(trimmed(line.substr(space + 1)))});
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

CheckedScript check_script(std::string_view text, const WritableFile& writable) {
    CheckedScript out{commands_of(text), {}};
    for (const Command& c : out.commands) {
        if (std::string fault = fault_of(c, writable); !fault.empty()) {
            out.error = "script line " + std::to_string(c.line) + ": " + fault;
            break;
        }
    }
    return out;
}

bool has_control_character(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return true;
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xc2 && next >= 0x80 && next <= 0x9f) return true;
    }
    return false;
}

std::string quoted(std::string_view text) {
    return text::one_line(text, quoted_chars);
}

std::string script_unreadable(std::string_view path) {
    return "cannot read the script " + quoted(path);
}

std::string script_not_regular(std::string_view path) {
    return "the script " + quoted(path) + " is not a regular file";
}

std::string script_too_large(std::string_view path) {
    return "the script " + quoted(path) + " is larger than 1 MiB";
}

std::string dump_not_writable(std::string_view path) {
    return "--dump: \"" + quoted(path) + "\" is not a file in a folder this user can write";
}

std::string size_not_accepted(std::string_view option, std::string_view text) {
    return std::string(option) + ": \"" + quoted(text) + "\" is not " + window_sizes_text;
}

std::string write_failed(std::string_view command, std::string_view path, std::string_view why) {
    return std::string(command) + ": cannot write \"" + quoted(path) + "\": " + quoted(why);
}

}  // namespace Orvanti::automation
