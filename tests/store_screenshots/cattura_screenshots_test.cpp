#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "build_settings.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/store_screenshots/cattura_screenshots_per_store.hpp"
#include "core/store_screenshots/screenshot_paths.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace fs = std::filesystem;
namespace names = Orvanti::navigation::screen_names;
using Orvanti::store_screenshots::ScreenshotPaths;

// The prefix ends in a space because folder_of joins it directly to the size, as in "Eng Tablet
// 12.9".
struct RunLanguage {
    const char* prefix;
    const char* correct;  // the verifier's verdict
    const char* theory_title;
};

// The order is the order of the run: capture l * 5 + n belongs to language l and screen n. Italian
// is last, which is why the run ends with that language active.
const RunLanguage languages[] = {
    {"Eng ", "The proportion is correct  ✓", "Classic proportion"},
    {"Esp ", "La proporción es correcta  ✓", "Proporción clásica"},
    {"Fra ", "La proportion est correcte  ✓", "Proportion classique"},
    {"Ita ", "La proporzione è corretta  ✓", "Proporzione classica"},
};

const std::string_view shots[] = {
    names::Risolutore_proporzioni_classiche,
    names::Risultato,
    names::Passaggi,
    names::Verificatore_proporzioni,
    names::Teoria_proporzione_classica,
};

fs::path folder_of(const RunLanguage& language, const std::string& size) {
    return ScreenshotPaths::folder(Orvanti::build_settings::screenshot_base_folder,
                                   language.prefix + size);
}

class CatturaScreenshotsTest : public Orvanti::testing::PlatformTest {
  protected:
    CatturaScreenshotsTest() {
        // French differs from Italian, the last language of the run, so the test can tell the
        // device's own setting from the one the run leaves active.
        platform.prefs = {{"lingua", "Français"}, {"consenso", "Nega"}};
        platform.start();
        platform.mount_developer_panel();
    }
};

TEST_F(CatturaScreenshotsTest, TabletRunWritesFiveScreensInEachLanguage) {
    const fs::path existing = folder_of(languages[0], "Tablet 12.9");
    platform.folders.insert(existing);
    const int saves = platform.saves;

    ASSERT_TRUE(platform.tap_panel("tablet_12_punto_9"));
    ASSERT_TRUE(platform.tap_panel("cellulare_5_punto_5")) << "a second tap is ignored";
    platform.advance_frames_until_idle();

    ASSERT_EQ(platform.captures.size(), 20u);
    std::vector<fs::path> folders;
    for (std::size_t l = 0; l < 4; ++l) {
        const RunLanguage& language = languages[l];
        const fs::path folder = folder_of(language, "Tablet 12.9");
        folders.push_back(folder);
        for (std::size_t n = 0; n < 5; ++n) {
            const auto& shot = platform.captures[l * 5 + n];
            SCOPED_TRACE(shot.path.string());
            EXPECT_EQ(shot.path, folder / (std::to_string(n + 1) + ".png"));
            EXPECT_EQ(shot.screen, shots[n]);
        }
        const auto& result = platform.captures[l * 5 + 1].labels;
        EXPECT_EQ(result.at("x1_centrale"), "x   =   4") << language.prefix;
        const auto& verdict = platform.captures[l * 5 + 3].labels.at("Risultato");
        EXPECT_EQ(verdict, std::string("100   :   10   =   50   :   5\n\n") + language.correct);
        EXPECT_EQ(platform.captures[l * 5 + 4].labels.at("titolo"), language.theory_title);
    }
    EXPECT_EQ(platform.folder_requests, folders);
    EXPECT_EQ(platform.folders, std::set<fs::path>(folders.begin(), folders.end()));
    EXPECT_EQ(platform.pref_get("lingua"), "Italiano");
    EXPECT_EQ(platform.saves, saves) << "the run never saves the language";
    EXPECT_EQ(platform.prefs["lingua"], "Français") << "the device keeps its own";
    EXPECT_EQ(session().scene.Scena_indietro_da_risultato, names::Risolutore_proporzioni_classiche);
    EXPECT_TRUE(platform.log.empty()) << platform.log.front().text;
    const auto* tool = dynamic_cast<Orvanti::headless::MemoryElement*>(
        platform.panel()->element("cattura_screenshots"));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->kept());
}

TEST_F(CatturaScreenshotsTest, EachCaptureComesOneFrameAfterItsScreenWasProduced) {
    ASSERT_TRUE(platform.tap_panel("cellulare_720_x_1280"));
    std::vector<int> capture_frames;
    while (!platform.frames().idle()) {
        const std::size_t before = platform.captures.size();
        // Advances one frame at a time, since running until idle would hide which frame took a
        // capture.
        platform.advance_frame();
        if (platform.captures.size() != before) capture_frames.push_back(platform.frame);
    }
    // Frame 0 is the tap, which keeps the tool; each language then takes 13
    // frames: a first one, the folder, the classic solver's load, and each
    // capture one frame after its load or operation (the verifier's load and
    // its operation take one frame each). A last frame follows Italian.
    std::vector<int> expected;
    // Language l begins at frame 1 + 13 * l, so English is captured at frames 4, 6, 8, 11 and 13,
    // and Spanish starts again at 17. The total checked below is 1 + 52 + 1 = 54.
    for (int l = 0; l < 4; ++l)
        for (int offset : {3, 5, 7, 10, 12}) expected.push_back(1 + l * 13 + offset);
    EXPECT_EQ(capture_frames, expected);
    EXPECT_EQ(platform.frame, 1 + 4 * 13 + 1);
}

TEST(CatturaScreenshotsPlatform, PlatformMayEndDuringARun) {
    {
        Orvanti::headless::InMemoryPlatform platform;
        platform.prefs = {{"lingua", "English"}, {"consenso", "Nega"}};
        platform.start();
        platform.mount_developer_panel();
        ASSERT_TRUE(platform.tap_panel("cellulare_6_punto_5"));
        for (int i = 0; i < 20; ++i) platform.advance_frame();
        EXPECT_FALSE(platform.frames().idle());
    }
}

// On a real disk: the images land inside the folder, whatever the base ends with.
TEST(ScreenshotPaths, ImagesLandInsideTheirFolderOnDisk) {
    const fs::path root = fs::temp_directory_path() / "proporzioni_screenshot_paths";
    // Clears what a stopped earlier run may have left, which would upset the count of entries
    // below; a missing folder is no error.
    fs::remove_all(root);
    // Both spellings of the base must lead to the same folder. Two bases with two runs write 20
    // images over the same five names, so one folder with five files must remain.
    for (const std::string& base : {root.string(), root.string() + "/"}) {
        const fs::path folder = ScreenshotPaths::folder(base, "Eng Cell 5.5");
        EXPECT_EQ(folder.filename(), "Eng Cell 5.5");
        for (int run = 0; run < 2; ++run) {  // the second run reuses the folder
            fs::create_directories(folder);
            for (int n = 1; n <= 5; ++n) std::ofstream(ScreenshotPaths::image(folder, n)) << "png";
        }
    }
    std::vector<fs::path> top(fs::directory_iterator(root), fs::directory_iterator{});
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0], root / "Eng Cell 5.5");
    // A set, because a directory iterator gives its entries in no specified order.
    std::set<std::string> images;
    for (const auto& entry : fs::directory_iterator(top[0]))
        images.insert(entry.path().filename().string());
    EXPECT_EQ(images, (std::set<std::string>{"1.png", "2.png", "3.png", "4.png", "5.png"}));
    fs::remove_all(root);
}

}  // namespace
