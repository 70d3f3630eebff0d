#include "app/app_options.hpp"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/automation/script_check.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::app {

const char* const app_usage =
    "usage: proporzioni [--size WxH] [--theme light|dark] [--developer] [--board PROPORTION]\n"
    "       proporzioni --selftest\n"
    "       proporzioni --store-screenshots LABEL --out DIR\n"
    "       proporzioni --script FILE [--dump OUT.jsonl]\n"
    "       proporzioni --controls      (the controls a script can tap)\n"
    "--board \"3 : 4 = x : 20\" opens that board filled: one x the classic solver, an x pair\n"
    "  (\"4 : x = x : 9\", \"x : 4 = 9 : x\") the continued one, none the checker.\n"
    "LABEL is \"Cell 5.5\", \"Cell 6.5\", \"Cell 720x1280\" or \"Tablet 12.9\".\n"
    "--report-endpoint URL sends feedback reports there instead of the built-in address.\n";

namespace {

// What was typed, as a message quotes it.
std::string excerpt(const std::string& value) {
    return text::one_line(value, 60);
}

// "Cell 5.5", "Cell 6.5", ... for a message.
std::string store_labels() {
    std::string out;
    for (const StoreSize& s : store_screenshots::store_sizes)
        out += (out.empty() ? "\"" : ", \"") + std::string(s.label) + "\"";
    return out;
}

}  // namespace

bool writable_folder(const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return false;
    // Opening a file for writing is the actual test. The probe is removed again, and a failure to
    // remove it does not change the answer.
    const auto probe = std::filesystem::path(dir) / ".proporzioni-write-test";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (f == nullptr) return false;
    std::fclose(f);
    std::filesystem::remove(probe, ec);
    return true;
}

bool writable_file_path(const std::string& path) {
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec)) return false;
    // Made absolute first, because a bare name such as "out.jsonl" has an empty parent path, which
    // writable_folder refuses; this way the current folder is the one tried.
    const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    return !ec && writable_folder(folder.string());
}

std::optional<std::pair<int, int>> parse_size(const std::string& text) {
    const auto size = automation::parse_window_size(text);
    if (!size) return std::nullopt;
    return std::make_pair(size->width, size->height);
}

namespace {

// An option that takes a value; false with `error` when the value is wrong.
bool take_value(const std::string& option, const std::string& v, AppOptions& out,
                std::string& error) {
    if (option == "--size") {
        const auto size = parse_size(v);
        if (!size) {
            error = automation::size_not_accepted("--size", v);
            return false;
        }
        out.width = size->first;
        out.height = size->second;
        out.size_given = true;
    } else if (option == "--theme") {
        if (v != "light" && v != "dark") {
            error = "--theme: \"" + excerpt(v) + "\" is neither light nor dark";
            return false;
        }
        out.theme = v == "light" ? Theme::Light : Theme::Dark;
    } else if (option == "--store-screenshots") {
        const StoreSize* size = store_screenshots::find_store_size(v);
        if (size == nullptr) {
            error = "--store-screenshots: \"" + excerpt(v) + "\" is not one of " + store_labels();
            return false;
        }
        out.store_screenshots = *size;
    } else if (option == "--out") {
        out.out_dir = v;
    } else if (option == "--script") {
        out.script = v;
    } else if (option == "--dump") {
        out.dump = v;
    } else if (option == "--board") {
        out.board = entry::read_board(v);
        if (!out.board) {
            error = "--board: \"" + excerpt(v) +
                    "\" is not a proportion a : b = c : d with one x, an x pair (a : x = x : d, "
                    "x : b = c : x) or none, its values as the keypad writes them";
            return false;
        }
    } else {
        // Reports go over HTTP only: another scheme would never take one,
        // and they would wait for good.
        const QUrl url(QString::fromStdString(v), QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
            error = "--report-endpoint: \"" + excerpt(v) + "\" is not an http or https address";
            return false;
        }
        out.report_endpoint = v;
    }
    return true;
}

bool takes_value(const std::string& option) {
    for (const char* o : {"--size", "--theme", "--store-screenshots", "--out", "--script", "--dump",
                          "--report-endpoint", "--board"})
        if (option == o) return true;
    return false;
}

}  // namespace

bool parse_app_options(const std::vector<std::string>& argv, AppOptions& out, std::string& error) {
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (takes_value(a)) {
            if (i + 1 >= argv.size()) {
                error = a + " needs a value";
                return false;
            }
            if (!take_value(a, argv[++i], out, error)) return false;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--developer") {
            out.developer = true;
        } else if (a == "--selftest") {
            out.selftest = true;
        } else if (a == "--controls") {
            out.controls = true;
        } else {
            error = "unknown option \"" + excerpt(a) + "\"";
            return false;
        }
    }
    if (out.store_screenshots) {
        if (out.out_dir.empty()) {
            error = "--store-screenshots needs --out DIR";
            return false;
        }
        if (!writable_folder(out.out_dir)) {
            error = "--out: \"" + excerpt(out.out_dir) + "\" is not a folder this user can write";
            return false;
        }
    } else if (!out.out_dir.empty()) {
        error = "--out goes with --store-screenshots";
        return false;
    }
    if (!out.dump.empty() && out.script.empty()) {
        error = "--dump goes with --script";
        return false;
    }
    if (!out.dump.empty() && !writable_file_path(out.dump)) {
        error = automation::dump_not_writable(out.dump);
        return false;
    }
    const int runs =
        (out.selftest ? 1 : 0) + (out.store_screenshots ? 1 : 0) + (out.script.empty() ? 0 : 1);
    if (runs > 1) {
        error = "--selftest, --store-screenshots and --script each run alone";
        return false;
    }
    if (out.board && (out.selftest || out.store_screenshots)) {
        error =
            "--board opens a board in the window or under --script, not with --selftest or "
            "--store-screenshots";
        return false;
    }
    return true;
}

}  // namespace Orvanti::app
