#pragma once
// The phone app's command line, parsed in plain C++ before Qt starts: window
// size and theme, the developer panel, a board to open filled, and the
// headless runs (self-test, store screenshots, scripts).
#include <optional>
#include <string>
#include <vector>

#include "core/entry/written_board.hpp"
#include "core/store_screenshots/store_sizes.hpp"

namespace Orvanti::app {

enum class Theme { System, Light, Dark };

using store_screenshots::StoreSize;

struct AppOptions {
    int width = 390;  // logical px
    int height = 844;
    bool size_given = false;
    Theme theme = Theme::System;
    bool developer = false;
    bool selftest = false;
    std::optional<StoreSize> store_screenshots;
    std::string out_dir;
    std::string script;
    std::string dump;
    std::string report_endpoint;  // empty: the build setting
    // The board to open filled in place of the main menu (--board "3 : 4 = x : 20").
    std::optional<entry::WrittenBoard> board;
    bool help = false;
    bool controls = false;  // print the controls a script can tap, then exit

    // A run that needs no display: self-test, screenshots or a script.
    bool headless_run() const { return selftest || store_screenshots || !script.empty(); }
};

// The logical window sizes the app accepts: the smallest phone, 320 x 480,
// upright or turned (every screen is checked to work there), up to 4096.
inline constexpr int min_window_side = 320;
inline constexpr int min_window_long_side = 480;
inline constexpr int max_window_side = 4096;
// The accepted sizes in words, for messages.
extern const char* const window_sizes_text;

// A folder that exists and that this process may write into (tried, not
// read from its permissions, which say nothing for some users and folders).
bool writable_folder(const std::string& dir);
// A path a file can be written to: not a folder, in a writable folder.
bool writable_file_path(const std::string& path);

// Reads "WxH" among the accepted sizes.
std::optional<std::pair<int, int>> parse_size(const std::string& text);

// argv without the program name. False with a one-line `error` on a usage error.
bool parse_app_options(const std::vector<std::string>& argv, AppOptions& out, std::string& error);

extern const char* const app_usage;

}  // namespace Orvanti::app
