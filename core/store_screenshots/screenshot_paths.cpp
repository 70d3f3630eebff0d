#include "core/store_screenshots/screenshot_paths.hpp"

#include <string>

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

std::filesystem::path ScreenshotPaths::image(const std::filesystem::path& folder, int number) {
    return folder / (std::to_string(number) + ".png");
}

}  // namespace Orvanti::store_screenshots
