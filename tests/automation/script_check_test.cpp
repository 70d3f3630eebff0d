// The script language as every runner reads it: which lines are commands
// and what each holds, the window sizes, and what counts as a control
// character. The refusals themselves are held, through both runners, to
// tests/data/script_refusals.txt.
#include "core/automation/script_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Orvanti::automation;

std::string spelled(const std::vector<Command>& commands) {
    std::string out;
    for (const Command& c : commands)
        out += std::to_string(c.line) + ":" + c.name + "[" + c.arg + "] ";
    return out;
}

TEST(ScriptCheck, LinesAreNumberedInTheFileAndTrimmedOfSpacesTabsAndCr) {
    EXPECT_EQ(spelled(commands_of("# tour\r\n\r\n  tap  slot_a \r\nkey\t12\t\nwait")),
              "3:tap[slot_a] 4:key\t12[] 5:wait[] ");
    EXPECT_EQ(spelled(commands_of("key 1 2\n\n")), "1:key[1 2] ");
    EXPECT_EQ(spelled(commands_of("")), "");
    // A NUL is part of the line, so that a message can show it as "?".
    EXPECT_EQ(commands_of(std::string("tap a\0b", 7)).at(0).arg, std::string("a\0b", 3));
}

TEST(ScriptCheck, WindowSizesAreThoseTheAppOpensAt) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"320x480", true},   {"480x320", true},   {"4096x4096", true}, {"390x844", true},
                 {"320x479", false},  {"479x320", false},  {"320x320", false},  {"4097x844", false},
                 {"390X844", false},  {" 390x844", false}, {"390x", false},     {"x844", false},
                 {"+390x844", false}, {"390x844x1", false}};
    for (const auto& c : cases) EXPECT_EQ(parse_window_size(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(parse_window_size("844x390")->width, 844);
}

TEST(ScriptCheck, ControlCharactersAreC0DelAndC1NotOtherText) {
    for (const char* text : {"\t", "a\x1b", "\x7f", "\xc2\x80", "1\xc2\x9f"})
        EXPECT_TRUE(has_control_character(text)) << text;
    // "√", a no-break space, "é" and a stray byte are text.
    for (const char* text : {"√2", "\xc2\xa0", "\xc3\xa9", "\x85", "3/4"})
        EXPECT_FALSE(has_control_character(text)) << text;
}

TEST(ScriptCheck, TheFirstLineThatCannotRunIsTheOneNamed) {
    int asked = 0;
    const auto writable = [&](const std::string& path) {
        ++asked;
        return path == "ok.png";
    };
    const CheckedScript good = check_script("shot ok.png\ndump\n", writable);
    EXPECT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.commands.size(), 2U);
    const CheckedScript bad = check_script("dump\nshot no.png\ntheme sepia\n", writable);
    EXPECT_EQ(bad.error, "script line 2: shot needs a PNG file in a folder this user can write");
    EXPECT_EQ(asked, 2);
}

}  // namespace
