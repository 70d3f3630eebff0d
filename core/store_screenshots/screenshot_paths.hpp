#pragma once
// Where the store screenshots go: one folder per language and size under the
// base folder, named by prefix and size label, holding "1.png" to "5.png".
// Every screenshot path is built here.
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvanti::store_screenshots {

class ScreenshotPaths {
  public:
    ScreenshotPaths() = delete;

    // base / folder_name; both are UTF-8 text.
    static std::filesystem::path folder(std::string_view base, std::string_view folder_name);
    // folder / "<number>.png".
    static std::filesystem::path image(const std::filesystem::path& folder, int number);

    // The folder the tool writes under: the build setting, unless a front
    // end was told another one for this process (the app's --out).
    static const std::string& base_folder();
    static void set_base_folder(std::string base);
};

}  // namespace Orvanti::store_screenshots
