#include "core/screens/navigator.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "core/platform/deferred_task.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::headless::LogLine;
using Orvanti::platform::Failure;

class NavigatorTest : public Orvanti::testing::PlatformTest {
  protected:
    // Fixes the language and the consent answer, so that each test starts from the same stored
    // choices.
    NavigatorTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }

    // Searches the whole log so far, errors only; a warning with the same words does not count.
    bool logged_error_containing(const std::string& part) const {
        for (const LogLine& line : platform.log)
            if (line.level == LogLine::Level::Error && line.text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// The command line and the app tell the student's number-format error from
// a fault, and a misspelt name never fails silently.
TEST_F(NavigatorTest, FailuresKeepTheirKind) {
    platform.start(names::Risolutore_proporzioni_classiche);
    session().entry.set_entry_slots("x", "9", "12", "1/0/2");  // no keypad writes this
    const auto number_format = platform.tap("calcola");
    EXPECT_EQ(number_format.failure, Failure::NumberFormat);
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);

    const auto unknown_control = platform.tap("calcolaa");
    EXPECT_EQ(unknown_control.failure, Failure::UnknownName);
    EXPECT_TRUE(logged_error_containing("no control calcolaa"));

    const auto unknown_operation = platform.run("risolvi", "Risolvi");
    EXPECT_EQ(unknown_operation.failure, Failure::UnknownName);
    EXPECT_TRUE(logged_error_containing("no operation Risolvi"));

    const auto unknown_component = platform.run("risolvii", "Risolvi_proporzione");
    EXPECT_EQ(unknown_component.failure, Failure::UnknownName);

    // The x buttons sit in a group that is hidden until "Posiziona la x".
    EXPECT_EQ(platform.tap("x_b").failure, Failure::Hidden);
    EXPECT_TRUE(platform.tap("posiziona_x"));
    EXPECT_TRUE(platform.tap("x_b"));
}

TEST_F(NavigatorTest, AnUnknownScreenIsLoggedAndTheShownScreenStays) {
    platform.start(names::Teoria);
    // This only files the request; the unknown name is met when settle carries it out, and Teoria
    // has to remain active.
    platform.load_screen("Teoriaa");
    platform.navigator().settle();
    EXPECT_EQ(platform.active_screen_name(), names::Teoria);
    EXPECT_TRUE(logged_error_containing("no screen named Teoriaa"));
}

TEST_F(NavigatorTest, TheLastRequestOfAHandlerWins) {
    platform.start(names::Teoria);
    // The second request replaces the first before either is carried out. That leaves two loads in
    // all, Teoria from start and then Impostazioni; Menu_risolutore is not loaded in between.
    platform.load_screen(names::Menu_risolutore);
    platform.load_screen(names::Impostazioni);
    EXPECT_EQ(platform.active_screen_name(), names::Teoria);  // not before the handler returns
    platform.navigator().settle();
    EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
    EXPECT_EQ(platform.loads.back(), names::Impostazioni);
    EXPECT_EQ(platform.loads.size(), 2u);
}

// Only the panel outlives loads; a screen's element that asks to be kept
// cannot be, and says so.
TEST_F(NavigatorTest, ThePanelOutlivesLoadsAndAScreenElementCannot) {
    platform.mount_developer_panel();
    platform.start(names::Risolutore_proporzioni_classiche);
    Orvanti::platform::Element* panel_element = platform.find_element("cattura_screenshots");
    ASSERT_NE(panel_element, nullptr);
    platform.start(names::Teoria);
    // Comparing pointers shows that this is the same element, not a new one built under the same
    // name.
    EXPECT_EQ(platform.find_element("cattura_screenshots"), panel_element);

    platform.start(names::Risolutore_proporzioni_classiche);
    // This element belongs to the screen and not to the panel, so the request must leave a warning
    // as the newest log line.
    platform.find_element("risolutore")->keep_across_loads();
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.back().level, LogLine::Level::Warning);
}

Orvanti::platform::DeferredTask one_frame(Orvanti::platform::FrameScheduler& frames) {
    co_await Orvanti::platform::next_frame(frames);
}

// An idle scene presents no frames of its own: the host must hear that a
// task waits so that it can ask for one.
TEST_F(NavigatorTest, TheSchedulerTellsTheHostWhenATaskStartsWaiting) {
    int asked = 0;
    platform.frames().set_on_wait([&] { ++asked; });
    Orvanti::platform::DeferredTask task = one_frame(platform.frames());
    task.start(platform);
    EXPECT_EQ(asked, 1);
    platform.advance_frame();
    EXPECT_TRUE(task.done());
    EXPECT_EQ(asked, 1);
}

}  // namespace
