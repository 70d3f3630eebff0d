#include "app/font_warmup.hpp"

#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>

#ifdef PROPORZIONI_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Orvanti::app {

namespace {

// A rule file's name as the app takes it: plain, so it can stand in XML.
bool plain_name(const std::string& name) {
    const std::string suffix = ".conf";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' ||
               c == '-' || c == '+';
    });
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the elements <include ...>conf.d</include> stand in `text`.
struct Span {
    std::size_t at;
    std::size_t length;
};
std::vector<Span> conf_d_includes(const std::string& text) {
    std::vector<Span> found;
    const std::string open = "<include";
    const std::string close = "</include>";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        if (after >= text.size() || (text[after] != '>' && !is_space(text[after]))) continue;
        const std::size_t content = text.find('>', after);
        if (content == std::string::npos) break;
        const std::size_t end = text.find(close, content);
        if (end == std::string::npos) break;
        std::size_t first = content + 1;
        std::size_t last = end;
        while (first < last && is_space(text[first])) ++first;
        while (last > first && is_space(text[last - 1])) --last;
        if (text.compare(first, last - first, "conf.d") == 0)
            found.push_back({at, end + close.size() - at});
    }
    return found;
}

std::string xml_text(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The families' aliases and preferences: 30-39, 40-49 and 60-69.
bool family_rules(const std::string& name) {
    return name.size() >= 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-' &&
           (name[0] == '3' || name[0] == '4' || name[0] == '6');
}

#ifdef PROPORZIONI_FONTCONFIG
// A configuration file larger than this is not the system's usual one.
constexpr std::uintmax_t max_fonts_conf = 1 << 20;

std::optional<std::string> read_text(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > max_fonts_conf) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

// Makes the app's configuration fontconfig's current one, where the system
// has the usual layout and the environment names no configuration of its
// own; otherwise fontconfig keeps the system's.
void use_app_font_rules() {
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") ||
        !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return;
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return;
    // The system's fonts.conf, as fontconfig finds it (asked of a
    // configuration of our own: asked of none, fontconfig loads its default).
    FcChar8* name = FcConfigGetFilename(config, nullptr);
    std::optional<std::string> rules;
    if (name != nullptr) {
        const std::filesystem::path fonts_conf(reinterpret_cast<const char*>(name));
        FcStrFree(name);
        const std::filesystem::path conf_d = fonts_conf.parent_path() / "conf.d";
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(conf_d, error))
            files.push_back(entry.path().filename().string());
        const std::optional<std::string> text = read_text(fonts_conf);
        if (text && !error) rules = app_font_rules(*text, conf_d.string(), files);
    }
    if (rules &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules->c_str()),
                                       FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
}
#endif

}  // namespace

std::optional<std::string> app_font_rules(const std::string& fonts_conf, const std::string& conf_d,
                                          std::vector<std::string> conf_d_files) {
    const std::vector<Span> includes = conf_d_includes(fonts_conf);
    if (includes.size() != 1) return std::nullopt;
    // Fontconfig reads a folder's files in the order of their names.
    std::sort(conf_d_files.begin(), conf_d_files.end());
    std::string kept;
    for (const std::string& file : conf_d_files) {
        if (!plain_name(file) || family_rules(file)) continue;
        kept += "<include ignore_missing=\"yes\">" + xml_text(conf_d) + "/" + file + "</include>\n";
    }
    const Span& found = includes.front();
    return fonts_conf.substr(0, found.at) + kept + fonts_conf.substr(found.at + found.length);
}

FontWarmup::FontWarmup() : thread_([this] { run(); }) {}

void FontWarmup::join() {
    int expected = waiting;
    if (state_.compare_exchange_strong(expected, abandoned)) state_.notify_one();
    if (thread_.joinable()) thread_.join();
}

FontWarmup::~FontWarmup() {
    join();
}

void FontWarmup::application_made() {
    int expected = waiting;
    if (state_.compare_exchange_strong(expected, go)) state_.notify_one();
}

void FontWarmup::run() {
#ifdef PROPORZIONI_FONTCONFIG
    use_app_font_rules();
    FcInit();
#endif
    state_.wait(waiting);
    if (state_.load() == go) static_cast<void>(QFontDatabase::families());
}

}  // namespace Orvanti::app
