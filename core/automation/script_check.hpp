#pragma once
// The script language of the apps' automation (`--script FILE`), judged
// once for every runner: the commands, what each one takes, and the
// refusals of a script that cannot run as written, each with the words and
// the exit code every runner gives. Reading the file and running its lines
// stay with each runner; the judging of its text is here.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanti::automation {

// Exit codes of a script run: the end, a line that failed, a usage error.
inline constexpr int exit_ok = 0;
inline constexpr int exit_failed_line = 1;
inline constexpr int exit_usage = 2;

// A script is a person's list of steps: a file beyond this is a mistake,
// and reading it whole would only cost memory.
inline constexpr std::size_t max_script_bytes = std::size_t{1024} * 1024;
// A name longer than any layout's is refused before it is looked up.
inline constexpr std::size_t max_control_name = 200;

// The window sizes the apps open at, in logical px: the smallest phone,
// 320 x 480, upright or turned (every screen is checked to work there), up
// to 4096 on a side.
inline constexpr int min_window_side = 320;
inline constexpr int min_window_long_side = 480;
inline constexpr int max_window_side = 4096;
// The accepted sizes in words, for messages.
inline constexpr char window_sizes_text[] = "WxH from 320x480 (or 480x320 turned) to 4096x4096";

struct WindowSize {
    int width = 0;
    int height = 0;
};
// "WxH" among the accepted sizes; nothing for any other text.
std::optional<WindowSize> parse_window_size(std::string_view text);

// One line that does something: its number in the file (from 1), the
// command and the rest of the line.
struct Command {
    int line = 0;
    std::string name;
    std::string arg;
};

// Whether a file can be made at a path: what only the runner, beside the
// file system, can tell (not a folder, in a folder this user can write).
using WritableFile = std::function<bool(const std::string& path)>;

struct CheckedScript {
    std::vector<Command> commands;
    std::string error;  // "script line N: ...", empty when the script can run
    bool ok() const { return error.empty(); }
};

// The lines of a script: blank ones and comments ("#" first) do nothing, a
// command is the line's first word, its argument the rest. Around both,
// spaces, tabs and a line's CR are not part of the text.
std::vector<Command> commands_of(std::string_view text);
// The commands of a script, or the first line that cannot run as written:
// an unknown command, a missing or malformed argument, a name longer than
// any control's, a key with a control character, a shot no file can be
// made for.
CheckedScript check_script(std::string_view text, const WritableFile& writable);

// A control character (C0, DEL or C1) anywhere in UTF-8 text.
bool has_control_character(std::string_view text);

// The refusals of the script file itself and of the dump file, before the
// script starts (each a usage error), in the words of every runner.
std::string script_unreadable(std::string_view path);
std::string script_not_regular(std::string_view path);
std::string script_too_large(std::string_view path);
std::string dump_not_writable(std::string_view path);
std::string size_not_accepted(std::string_view option, std::string_view text);

// A write of a dump line or a shot that failed while the script ran (a
// failed line): "dump: cannot write "OUT": No space left on device".
std::string write_failed(std::string_view command, std::string_view path, std::string_view why);

// Outside text quoted in a message: one line, control characters as "?".
std::string quoted(std::string_view text);

}  // namespace Orvanti::automation
