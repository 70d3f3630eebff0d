#pragma once
// Where the store screenshots go: one folder per language and size under the
// base folder (the session's, a build setting unless the host was told
// another), named by prefix and size label, holding "1.png" to "5.png".
// Every screenshot path is built here.
#include <filesystem>
#include <string_view>

namespace Orvanti::store_screenshots {

class ScreenshotPaths {
  public:
    ScreenshotPaths() = delete;

    // base / folder_name; both are UTF-8 text.
    static std::filesystem::path folder(std::string_view base, std::string_view folder_name);
    // folder / "<number>.png".
    static std::filesystem::path image(const std::filesystem::path& folder, int number);
};

}  // namespace Orvanti::store_screenshots
