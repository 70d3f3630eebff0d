// A session started with a board (the app's --board, a link): the board
// opens filled in place of the main menu, once the first start has asked
// what it must.
#include "core/entry/board_opener.hpp"

#include <gtest/gtest.h>

#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::entry::read_board;

class BoardOpenerTest : public Orvanti::testing::PlatformTest {
  protected:
    std::string slots() {
        return platform.label_text("Valore_Esterno_sx") + " " +
               platform.label_text("Valore_Interno_sx") + " " +
               platform.label_text("Valore_Interno_dx") + " " +
               platform.label_text("Valore_Esterno_dx");
    }
};

TEST_F(BoardOpenerTest, EachWrittenBoardOpensItsBoardFilled) {
    const struct {
        const char* text;
        std::string_view screen;
        const char* slots;
    } cases[] = {
        {"3 : 4 = x : 20", names::Risolutore_proporzioni_classiche, "3 4 x 20"},
        {"4 : x = x : 9", names::Risolutore_proporzioni_continue, "4 x x 9"},
        {"x : 4 = 9 : x", names::Risolutore_proporzioni_continue, "x 4 9 x"},
        {"2 : 3 = 4 : 6", names::Verificatore_proporzioni, "2 3 4 6"},
    };
    for (const auto& c : cases) {
        platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
        platform.new_session();
        platform.start(names::Menu_Principale, read_board(c.text));
        EXPECT_EQ(platform.active_screen_name(), c.screen) << c.text;
        EXPECT_EQ(slots(), c.slots) << c.text;
        // Ready to run: the solve or check takes what the board shows.
        ASSERT_TRUE(
            platform.tap(c.screen == names::Verificatore_proporzioni ? "verifica" : "calcola"));
        EXPECT_EQ(session().history.entries().front().values, read_board(c.text)->values) << c.text;
        // Back on the menu later, it stays the menu.
        platform.load_screen(names::Menu_Principale);
        platform.navigator().settle();
        EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale) << c.text;
    }
}

// On a first start the language comes first, then the consent, and only
// then the board, with its values as they were written.
TEST_F(BoardOpenerTest, AFirstStartAsksItsQuestionsFirst) {
    platform.device_language = Orvanti::platform::DeviceLanguage::English;
    platform.start(names::Menu_Principale, read_board("3 : 4 = x : 20"));
    EXPECT_EQ(platform.active_screen_name(), names::Seleziona_lingua);
    ASSERT_TRUE(platform.tap("fatto"));
    EXPECT_EQ(platform.active_screen_name(), names::Consenso_annunci_personalizzati);
    ASSERT_TRUE(platform.tap("acconsenti"));
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(slots(), "3 4 x 20");
    EXPECT_EQ(platform.label_text("titolo"), "Classic proportion solver");
}

}  // namespace
