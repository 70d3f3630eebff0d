#include "core/entry/written_board.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/entry/value_form.hpp"

namespace {

using Orvanti::entry::BoardKind;
using Orvanti::entry::read_board;

TEST(WrittenBoard, ReadsEachBoardByWhereTheXStands) {
    const struct {
        const char* text;
        BoardKind kind;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
    } cases[] = {
        {"3 : 4 = x : 20", BoardKind::classic, "3", "4", "x", "20"},
        {"3:4=x:20", BoardKind::classic, "3", "4", "x", "20"},
        {"  x :9=  12 :30\n", BoardKind::classic, "x", "9", "12", "30"},
        {"3:4:x:20", BoardKind::classic, "3", "4", "x", "20"},
        {"X : 4 = 3 : 6", BoardKind::classic, "x", "4", "3", "6"},
        {"4 : x = x : 9", BoardKind::continued, "4", "x", "x", "9"},
        {"x : 4 = 9 : x", BoardKind::continued, "x", "4", "9", "x"},
        {"4:x:x:9", BoardKind::continued, "4", "x", "x", "9"},
        {"2 : 3 = 4 : 6", BoardKind::check, "2", "3", "4", "6"},
        // The keypad's forms and the app's own.
        {"-3/4 : √5 = x : 2.5", BoardKind::classic, "-3/4", "√5", "x", "2.5"},
        {"- 3/4 : 3√5 = (2)√(3) : x", BoardKind::classic, "- 3/4", "3√5", "(2)√(3)", "x"},
        {"−6 : x = x : −6", BoardKind::continued, "-6", "x", "x", "-6"},
        {"5. : 0 = x : 1", BoardKind::classic, "5.", "0", "x", "1"},
        // The app's shared text: the answer after the arrow is left out.
        {"x : 9 = 12 : 30 → x = 18/5 = 3.6", BoardKind::classic, "x", "9", "12", "30"},
    };
    for (const auto& c : cases) {
        const auto board = read_board(c.text);
        ASSERT_TRUE(board) << c.text;
        EXPECT_EQ(board->kind, c.kind) << c.text;
        EXPECT_EQ(board->values, (Orvanti::entry::BoardValues{c.a, c.b, c.c, c.d})) << c.text;
    }
}

TEST(WrittenBoard, RefusesWhatIsNoBoard) {
    for (const char* text : {
             "",
             "3 : 4",
             "3 : 4 = x",
             "3 : 4 = x : 20 = 5",
             "3 : 4 : 5 = x : 20",
             "3 = 4 = x = 20",
             "3 : : x : 20",   // an empty value
             "3 : 4 = x : ",   // an empty value
             "x : x = 3 : 4",  // two x that are no pair
             "x : 4 = x : 9",
             "x : x = x : 4",
             "x : x = x : x",
             "3 ; 4 = x : 20",
             "3,5 : 7 = x : 2",  // a decimal comma would read as 35
             "1,000 : 7 = x : 2",
             "√√16 : 1 = x : 2",
             "1e308 : 1 = x : 2",
             "1234567890123456 : 1 = x : 2",
             "y : 4 = 3 : 6",
             "3 : 4 = x : 20 please",
             "--3 : 4 = x : 20",
         }) {
        EXPECT_FALSE(read_board(text)) << text;
    }
    // A text far longer than any proportion is not read at all.
    EXPECT_FALSE(read_board(std::string(300, ' ') + "3 : 4 = x : 20"));
}

// The forms a value from outside the keypad may take: what the keypad can
// type and what the app writes for terms.
TEST(WrittenBoard, TakesValuesInTheKeypadsAndTheAppsFormsOnly) {
    for (const char* v : {"",
                          "12",
                          "-3",
                          "0.5",
                          "5.",
                          "0.333333333333333",
                          "123456789012345",
                          "1,5",
                          "3/4",
                          "-3/4",
                          "- 3/4",
                          "-3.5/2",
                          "√5",
                          "-√5",
                          "- √5",
                          "√5/3",
                          "-√2.5/3.5",
                          "3√5",
                          "-3√5/2",
                          "(3/4)√5",
                          "(- 3/4)√5",
                          "(2)√(3)",
                          "(2)√(3)/4",
                          "-√0.",
                          "3/0."}) {
        EXPECT_TRUE(Orvanti::entry::is_value_form(v)) << v;
    }
    for (const char* v : {"x",      "√√16",      "1e308",      "1234567890123456",
                          ".5",     "+5",        "6/-4",       "3/",
                          "√",      "-",         "√-4",        "³√(2)",
                          "√(2/3)", "(3/4)√5/2", "-(- 3/4)√5", "--3",
                          "1,",     " 3",        "3 ",         "1  +  2 √3|2"}) {
        EXPECT_FALSE(Orvanti::entry::is_value_form(v)) << v;
    }
}

}  // namespace
