#include "core/text/utf8.hpp"

#include <gtest/gtest.h>

namespace {

using Orvanti::text::code_point_count;
using Orvanti::text::replace_all;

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

}  // namespace
