#include "core/store_screenshots/screenshot_paths.hpp"

#include <string>
#include <utility>

#include "build_settings.hpp"

namespace Orvanti::store_screenshots {

namespace {
// A plain char path would be read in the system's narrow code page on some systems.
std::filesystem::path from_utf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
}  // namespace

std::filesystem::path ScreenshotPaths::folder(std::string_view base, std::string_view folder_name) {
    return from_utf8(base) / from_utf8(folder_name);
}

namespace {
std::string& base_setting() {
    static std::string base = build_settings::screenshot_base_folder;
    return base;
}
}  // namespace

const std::string& ScreenshotPaths::base_folder() {
    return base_setting();
}

void ScreenshotPaths::set_base_folder(std::string base) {
    base_setting() = std::move(base);
}

std::filesystem::path ScreenshotPaths::image(const std::filesystem::path& folder, int number) {
    return folder / (std::to_string(number) + ".png");
}

}  // namespace Orvanti::store_screenshots
