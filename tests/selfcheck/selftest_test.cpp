#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/selfcheck/self_test_cases.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::headless::LogLine;
using Level = LogLine::Level;

std::vector<LogLine> expected_log() {
    std::vector<LogLine> log;
    // Each group is a warning line with its heading, followed by one "Corretto" per case. With 18,
    // 6 and 18 cases and the closing time line, the log has 3 + 42 + 1 = 46 lines.
    const auto tester = [&log](const char* heading, int cases) {
        log.push_back({Level::Warning, heading});
        for (int i = 0; i < cases; ++i) log.push_back({Level::Info, "Corretto"});
    };
    tester("Test proporzioni classiche", 18);
    tester("Test proporzioni continue", 6);
    tester("Test verifica proporzioni", 18);
    // The in-memory clock stands still during the run.
    log.push_back({Level::Info, "Tempo impiegato = 00:00:00.0000000"});
    return log;
}

// Turns a log into text, one line per entry with the level as a number, so that a mismatch shows
// readable lines.
std::string dump(const std::vector<LogLine>& log) {
    std::string s;
    for (const LogLine& l : log)
        s += std::to_string(static_cast<int>(l.level)) + " " + l.text + "\n";
    return s;
}

class SelfTestTest : public Orvanti::testing::SolveTest {};

TEST_F(SelfTestTest, EveryCaseIsCorrectInEveryLanguage) {
    for (const char* lingua : {"Italiano", "English", "Español", "Français"}) {
        platform.prefs["lingua"] = lingua;
        // Cleared before each run, so that only this language's lines are compared. The expected
        // text stays Italian in all four.
        platform.log.clear();
        platform.start(names::Menu_risolutore);
        platform.mount_developer_panel();
        ASSERT_TRUE(platform.tap_panel("testa")) << lingua;
        EXPECT_EQ(dump(platform.log), dump(expected_log())) << lingua;
    }
    // The app's --selftest passes when exactly this many cases were correct.
    EXPECT_EQ(Orvanti::selfcheck::case_count(), 18u + 6u + 18u);
}

TEST_F(SelfTestTest, LeavesTheComponentsAsTheirLastCaseLeftThem) {
    platform.start(names::Menu_risolutore);
    platform.mount_developer_panel();
    ASSERT_TRUE(platform.tap_panel("testa"));
    EXPECT_EQ(platform.active_screen_name(), names::Risultato);
    EXPECT_EQ(session().scene.Scena_indietro_da_risultato, names::Menu_risolutore);
    EXPECT_EQ(entry_slots(), "|||");
    EXPECT_EQ(session().classic.Risultato_x1_decimale, "x   =   4.2");
    EXPECT_EQ(session().continued.Risultato_x1_decimale, "x   =   0.34");
}

}  // namespace
