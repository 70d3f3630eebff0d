#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/entry/keypad_keys.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::entry::Inserimento;
using Orvanti::testing::join;
using Orvanti::testing::press;
using Orvanti::testing::repeat;
using Keys = std::vector<std::string>;

// Writes a sequence as bracketed captions for the failure trace: {"3", "+/-"} becomes [3][+/-], so
// captions of several characters stay apart, and no keys give an empty string.
std::string spelled(const Keys& keys) {
    std::string out;
    for (const std::string& k : keys) out += "[" + k + "]";
    return out;
}

class KeypadTest : public Orvanti::testing::PlatformTest {
  protected:
    // The main menu leads away to another screen when no valid language or consent is stored. Both
    // are set before any start so that a test ending on the main menu stays there.
    KeypadTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }

    // The keypad as a tap on slot a of the classic board leaves it.
    void open_keypad() {
        session().selection.Tipo_valore = "Est_sx";
        session().selection.Scena_attuale = std::string(names::Risolutore_proporzioni_classiche);
        platform.start(names::Inserimento);
    }
    void type(const Keys& keys) {
        for (const std::string& k : keys) ASSERT_TRUE(press(platform, k)) << "no key " << k;
    }
    std::string display() { return platform.label_text("Valore_schermo"); }
};

// decimale belongs to the part being typed, not to the whole text: "3." has it set, "3./" has it
// cleared again, and "3/0." sets it for the denominator.
struct Case {
    Keys keys;
    std::string display;
    bool decimale;
};

TEST_F(KeypadTest, KeySequencesBuildTheDisplay) {
    const std::string ones14(14, '1');
    const std::string ones15(15, '1');
    const Case cases[] = {
        // A part never begins with "." nor with two zeros.
        {{"."}, "0.", true},
        {{".", "."}, "0.", true},
        {{"0"}, "0", false},
        {{"0", "0"}, "0", false},
        {{"0", "7"}, "7", false},
        {{"0", "."}, "0.", true},
        {{"0", ".", "0", "0"}, "0.00", true},
        {{"1", "0", "0"}, "100", false},
        {{"+/-", "0", "0", "3"}, "-3", false},
        {{"√", "0", "0", "2"}, "√2", false},
        {{"+/-", "√", "."}, "-√0.", true},
        {{"√", "0", "."}, "√0.", true},
        {{"5", ".", ".", "2"}, "5.2", true},
        // The denominator is a part of its own.
        {{"3", "/", "0", "0"}, "3/0", false},
        {{"3", "/", "0", "4"}, "3/4", false},
        {{"3", "/", "."}, "3/0.", true},
        {{"3", ".", "5", "/", "2", ".", "5"}, "3.5/2.5", true},
        {{"1", ".", "/", ".", "."}, "1./0.", true},
        {{"1", "0", "/", "0", "7"}, "10/7", false},
        {{"5", "/", "1", "0"}, "5/10", false},
        {{"/"}, "", false},
        {{"0", "/"}, "0", false},
        {{"+/-", "0", "/"}, "-0", false},
        {{"√", "/"}, "√", false},
        {{"+/-", "/"}, "-", false},
        {{"√", "0", "/"}, "√0/", false},
        {{"3", ".", "/"}, "3./", false},
        {{"3", "/", "4", "/"}, "3/4", false},
        // The root and the sign stand only in front.
        {{"5", "/", "√"}, "5/", false},
        {{"5", "√"}, "5", false},
        {{"√", "√"}, "√", false},
        {{"+/-"}, "-", false},
        {{"+/-", "+/-"}, "", false},
        {{"√", "+/-"}, "-√", false},
        {{"5", "+/-", "+/-"}, "5", false},
        {{"3", ".", "+/-"}, "-3.", true},
        {{"3", "/", "4", "+/-"}, "-3/4", false},
        // Length limit: characters, so "√" counts once although it is three bytes.
        {repeat("1", 16), ones15, false},
        {join({repeat("1", 16), {"."}}), ones15, false},
        {join({repeat("1", 14), {"."}}), ones14 + ".", true},
        {join({repeat("1", 14), {"/", "."}}), ones14 + "/", false},
        {join({repeat("1", 13), {"/", "."}}), std::string(13, '1') + "/0.", true},
        {join({{"√"}, repeat("1", 15)}), "√" + ones14, false},
        {join({{"+/-", "√"}, repeat("1", 14)}), "-√" + std::string(13, '1'), false},
        {join({repeat("1", 15), {"+/-", "1"}}), "-" + ones15, false},
        {join({repeat("1", 15), {"/", "2"}}), ones15 + "/", false},
        // The erase key takes back one character, and with it what that
        // character did to the point flag.
        {{"⌫"}, "", false},
        {{"3", ".", "5", "⌫"}, "3.", true},
        {{"3", ".", "⌫"}, "3", false},
        {{"3", ".", "⌫", "."}, "3.", true},
        {{"3", ".", "5", "/", "⌫"}, "3.5", true},
        {{"3", ".", "5", "/", "⌫", "."}, "3.5", true},
        {{"3", "/", "2", ".", "⌫", "⌫", "4"}, "3/4", false},
        {{"+/-", "√", "⌫"}, "-", false},
        {{"√", "2", "⌫", "⌫", "."}, "0.", true},
        {{"0", "⌫", "0", "0"}, "0", false},
        {{"3", "/", "0", "⌫", "⌫", "/", "4"}, "3/4", false},
        {join({repeat("1", 15), {"⌫", "2"}}), ones14 + "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(spelled(c.keys));
        open_keypad();
        type(c.keys);
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(session().entry.decimale, c.decimale);
        EXPECT_EQ(platform.active_screen_name(), names::Inserimento);
        platform.new_session();  // the next case starts as a new app
    }
}

TEST_F(KeypadTest, CaptionsThatAreNoKeyDoNothing) {
    Orvanti::headless::MemoryLabel screen("3");
    Inserimento keypad;
    session().attach(keypad);
    keypad.Valore_schermo = &screen;
    for (const char* caption : {"", "x", "C", "←", "-", "+", "√√", "→→", ",", "٣"}) {
        keypad.ButtonTapped(caption);
        EXPECT_EQ(screen.text(), "3") << caption;
    }
    EXPECT_FALSE(session().entry.decimale);
    EXPECT_TRUE(session().selection.Tipo_valore.empty() && session().entry.Esterno_sx_str.empty());
}

TEST_F(KeypadTest, EnterRefusesIncompleteValues) {
    const Keys incomplete[] = {{},
                               {"+/-"},
                               {"√"},
                               {"+/-", "√"},
                               {"3", "/"},
                               {"3", "/", "0"},
                               {"√", "0", "/"},
                               {"1", ".", "/", "0"},
                               // A denominator that reads as zero, however it is written.
                               {"3", "/", "0", "."},
                               {"3", "/", "."},
                               {"3", "/", ".", "0", "0"},
                               {"+/-", "√", "2", "/", "0", ".", "0"}};
    for (const Keys& keys : incomplete) {
        SCOPED_TRACE(spelled(keys));
        open_keypad();
        type(keys);
        const std::string before = display();
        const bool decimale_before = session().entry.decimale;
        type({"→"});
        EXPECT_EQ(platform.active_screen_name(), names::Inserimento);
        EXPECT_EQ(display(), before);
        EXPECT_EQ(session().entry.decimale, decimale_before);
        EXPECT_EQ(session().entry.Esterno_sx_str, "");
    }
}

TEST_F(KeypadTest, EnterStoresInTheSelectedSlotAndReturns) {
    struct Stored {
        const char* tipo;
        std::string* slot;
    };
    const Stored slots[] = {{"Est_sx", &session().entry.Esterno_sx_str},
                            {"Est_dx", &session().entry.Esterno_dx_str},
                            {"Int_sx", &session().entry.Interno_sx_str},
                            {"Int_dx", &session().entry.Interno_dx_str}};
    for (const Stored& s : slots) {
        SCOPED_TRACE(s.tipo);
        session().selection.Tipo_valore = s.tipo;
        session().selection.Scena_attuale = std::string(names::Menu_risolutore);
        platform.start(names::Inserimento);
        type({"2", "/", "3", ".", "→"});
        EXPECT_EQ(*s.slot, "2/3.");
        EXPECT_FALSE(session().entry.decimale);
        EXPECT_EQ(platform.active_screen_name(), names::Menu_risolutore);
        *s.slot = "";
    }
    for (const std::string* slot :
         {&session().entry.Esterno_sx_str, &session().entry.Esterno_dx_str,
          &session().entry.Interno_sx_str, &session().entry.Interno_dx_str})
        EXPECT_EQ(*slot, "");
}

// A zero after the point, or a zero numerator, is an ordinary value.
TEST_F(KeypadTest, EnterStoresZerosThatAreNotADenominator) {
    const struct {
        Keys keys;
        const char* stored;
    } cases[] = {{{"3", "/", "0", ".", "5", "→"}, "3/0.5"},
                 {{"0", ".", "→"}, "0."},
                 {{"0", ".", "/", "7", "→"}, "0./7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(spelled(c.keys));
        open_keypad();
        type(c.keys);
        EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
        EXPECT_EQ(session().entry.Esterno_sx_str, c.stored);
    }
}

TEST_F(KeypadTest, EnterWithoutSelectionStoresNothingAndEmptyReturnMeansMainMenu) {
    platform.start(names::Inserimento);  // slot selection still empty
    type({"+/-", "0"});
    EXPECT_EQ(display(), "-0");
    type({"→"});
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
    for (const std::string* slot :
         {&session().entry.Esterno_sx_str, &session().entry.Esterno_dx_str,
          &session().entry.Interno_sx_str, &session().entry.Interno_dx_str})
        EXPECT_EQ(*slot, "");

    session().selection.Tipo_valore = "Int_dx";
    platform.start(names::Inserimento);
    type({"2", "/", "3", "→"});
    EXPECT_EQ(session().entry.Interno_dx_str, "2/3");
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
}

TEST_F(KeypadTest, SlotTapTypingAndEnterShowTheValueOnTheBoard) {
    platform.start(names::Risolutore_proporzioni_classiche);
    ASSERT_TRUE(platform.tap("slot_c"));
    EXPECT_EQ(session().selection.Tipo_valore, "Int_dx");
    ASSERT_EQ(platform.active_screen_name(), names::Inserimento);
    EXPECT_EQ(display(), "");
    type({"2", "/", "3", "→"});
    EXPECT_EQ(session().entry.Interno_dx_str, "2/3");
    ASSERT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(platform.label_text("Valore_Interno_dx"), "2/3");

    ASSERT_TRUE(platform.tap("slot_a"));
    type({"0", "→"});
    EXPECT_EQ(session().entry.Esterno_sx_str, "0");
    EXPECT_EQ(platform.label_text("Valore_Esterno_sx"), "0");
    EXPECT_EQ(session().entry.Interno_dx_str, "2/3");
}

TEST_F(KeypadTest, BackKeyClearsAndReturnsWithoutStoring) {
    session().entry.Esterno_sx_str = "7";
    open_keypad();
    type({"4", "."});
    ASSERT_TRUE(session().entry.decimale);
    ASSERT_TRUE(platform.tap("indietro"));
    EXPECT_FALSE(session().entry.decimale);
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(session().entry.Esterno_sx_str, "7");
    EXPECT_EQ(platform.label_text("Valore_Esterno_sx"), "7");
    for (const std::string* slot :
         {&session().entry.Esterno_dx_str, &session().entry.Interno_sx_str,
          &session().entry.Interno_dx_str})
        EXPECT_EQ(*slot, "");
}

TEST_F(KeypadTest, ClearKeyEmptiesTheDisplayAndForgetsThePoint) {
    open_keypad();
    type({"4", "."});
    ASSERT_TRUE(platform.tap("cancella"));
    EXPECT_EQ(display(), "");
    EXPECT_FALSE(session().entry.decimale);
    type({"5", "."});  // the point is accepted again
    EXPECT_EQ(display(), "5.");
    EXPECT_EQ(platform.active_screen_name(), names::Inserimento);
}

}  // namespace
