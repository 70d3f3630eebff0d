#include "core/text/utf8.hpp"

#include <gtest/gtest.h>

namespace {

using Orvanti::text::code_point_count;
using Orvanti::text::one_line;
using Orvanti::text::replace_all;
using Orvanti::text::tidy;
using Orvanti::text::valid_utf8;

const std::string fffd = "\xEF\xBF\xBD";

TEST(Utf8, CountsCodePointsNotBytes) {
    EXPECT_EQ(code_point_count(""), 0U);
    EXPECT_EQ(code_point_count("-√0"), 3U);
    EXPECT_EQ(code_point_count("───"), 3U);
    EXPECT_EQ(code_point_count("x   =   "), 8U);
    // A stray continuation byte never starts a character; a lone lead byte does.
    EXPECT_EQ(code_point_count("\x80\x80"), 0U);
    EXPECT_EQ(code_point_count("\xE2"), 1U);
}

TEST(Utf8, ReplaceAllScansLeftToRight) {
    EXPECT_EQ(replace_all("- 3 - 4", "- ", "-"), "-3 -4");
    EXPECT_EQ(replace_all("-3-4", "-", "- "), "- 3- 4");
    EXPECT_EQ(replace_all("abc", "", "x"), "abc");
}

// Whatever was typed, a message stays one line of valid UTF-8 that a
// terminal only prints.
TEST(Utf8, OneLineKeepsTextAndDefusesEverythingElse) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    const std::string e = "\xC3\xA9";  // é, two bytes
    const Case cases[] = {
        {"Cell 9", 60, "Cell 9"},
        {"√2 : x", 60, "√2 : x"},
        {"a\nb\rc\td", 60, "a?b?c?d"},
        {std::string("a\0b", 3), 60, "a?b"},
        {"\x1B[2Jx", 60, "?[2Jx"},  // ESC
        {"a\x7F"
         "b",
         60, "a?b"},  // DEL
        {"a\xC2\x9B"
         "2J",
         60, "a?2J"},  // U+009B, the one-character CSI
        {"a\xFF"
         "b\x80"
         "c",
         60, "a?b?c"},
        {"\xC3", 60, "?"},            // cut inside a character
        {"\xC0\xAF", 60, "??"},       // an overlong "/"
        {"\xED\xA0\x80", 60, "???"},  // a surrogate
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef..."},
        {e + e + e, 2, e + e + "..."},  // never cut inside a character
        {"\n\n\n", 2, "??..."},
    };
    for (const Case& c : cases) EXPECT_EQ(one_line(c.in, c.max), c.out) << c.in;
}

// One U+FFFD for each maximal part of a sequence that could have begun well.
TEST(Utf8, ValidUtf8ReplacesEachIllFormedPartOnce) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"√5 ─ ∙ 😀 é", "√5 ─ ∙ 😀 é"},                     // well-formed, kept
        {std::string("a\xFF") + "b", "a" + fffd + "b"},   // never a lead byte
        {"\x80", fffd},                                   // a lone continuation
        {"\xE2\x88", fffd},                               // "√" cut short at the end
        {std::string("\xE2\x88") + "5", fffd + "5"},      // ... and before another character
        {"\xC0\xAF", fffd + fffd},                        // overlong "/"
        {"\xE0\x80\xAF", fffd + fffd + fffd},             // overlong in three bytes
        {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
        {"\xF0\x9F\x98", fffd},                           // four-byte sequence cut short
        {std::string("\xF0\x9F\x98") + "x", fffd + "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.in), c.out) << c.in;
}

TEST(Utf8, TidyTrimsTheEndsAndJoinsRunsOfSpaces) {
    EXPECT_EQ(tidy("           18"), "18");
    EXPECT_EQ(tidy("x   =   3.6"), "x = 3.6");
    EXPECT_EQ(tidy("\n Le nostre app\n(collegamento) "), "Le nostre app\n(collegamento)");
    EXPECT_EQ(tidy("   "), "");
    EXPECT_EQ(tidy(""), "");
}

}  // namespace
