#pragma once
// The phone app's command line, parsed before Qt starts (QUrl reads the
// report endpoint; it needs no application object): window size and
// theme, the developer panel, a board to open filled, and the headless runs
// (self-test, store screenshots, scripts).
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

// A folder that exists and that this process may write into (tried, not
// read from its permissions, which say nothing for some users and folders).
bool writable_folder(const std::string& dir);
// A path a file can be written to: not a folder, in a writable folder.
bool writable_file_path(const std::string& path);

// Reads "WxH" among the window sizes a script's `size` accepts too.
std::optional<std::pair<int, int>> parse_size(const std::string& text);

// argv without the program name. False with a one-line `error` on a usage error.
bool parse_app_options(const std::vector<std::string>& argv, AppOptions& out, std::string& error);

extern const char* const app_usage;

}  // namespace Orvanti::app
