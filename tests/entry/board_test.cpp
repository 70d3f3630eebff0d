#include <gtest/gtest.h>

#include <string>

#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/entry/valori.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/entry/keypad_keys.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::entry::Inserimento;
using Orvanti::entry::Valori;
using Orvanti::testing::press;

// The four positions as "a|b|c|d": the slot labels, and the entry slots.
class BoardTest : public Orvanti::testing::PlatformTest {
  protected:
    // The preferences are set in the constructor, so they are in place before a test starts its
    // first screen.
    BoardTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }

    std::string labels() {
        return platform.label_text("Valore_Esterno_sx") + "|" +
               platform.label_text("Valore_Interno_sx") + "|" +
               platform.label_text("Valore_Interno_dx") + "|" +
               platform.label_text("Valore_Esterno_dx");
    }
    std::string slots() {
        return session().entry.Esterno_sx_str + "|" + session().entry.Interno_sx_str + "|" +
               session().entry.Interno_dx_str + "|" + session().entry.Esterno_dx_str;
    }
    bool visible(const char* element) { return platform.screen().element(element)->visible(); }
};

TEST_F(BoardTest, OpeningFillsTheSlotsAndOnlyTheContinuedBoardPlacesAnXPair) {
    struct Case {
        std::string_view screen;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        std::string labels;
        std::string slots;
    };
    const Case cases[] = {
        {names::Risolutore_proporzioni_continue, "", "", "", "", "a|x|x|d", "|x|x|"},
        {names::Risolutore_proporzioni_continue, "4", "", "", "", "4|x|x|d", "4|x|x|"},
        {names::Risolutore_proporzioni_continue, "4", "7", "", "", "4|x|x|d", "4|x|x|"},
        // After an invert the pair is outside and stays there.
        {names::Risolutore_proporzioni_continue, "x", "", "", "x", "x|b|c|x", "x|||x"},
        {names::Risolutore_proporzioni_continue, "x", "3", "", "", "x|3|c|d", "x|3||"},
        {names::Risolutore_proporzioni_continue, "", "", "", "x", "a|b|c|x", "|||x"},
        {names::Risolutore_proporzioni_classiche, "", "", "", "", "a|b|c|d", "|||"},
        {names::Risolutore_proporzioni_classiche, "1", "x", "", "2/3", "1|x|c|2/3", "1|x||2/3"},
        {names::Verificatore_proporzioni, "", "", "", "", "a|b|c|d", "|||"},
        {names::Verificatore_proporzioni, "-√2", "", "0.5", "", "-√2|b|0.5|d", "-√2||0.5|"},
        // The checker holds no unknown: an x left by a solver's board is emptied.
        {names::Verificatore_proporzioni, "4", "x", "x", "9", "4|b|c|9", "4|||9"},
        {names::Verificatore_proporzioni, "x", "2", "3", "", "a|2|3|d", "|2|3|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " with " + c.a + "|" + c.b + "|" + c.c + "|" + c.d);
        session().entry.set_entry_slots(c.a, c.b, c.c, c.d);
        platform.start(c.screen);
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(slots(), c.slots);
    }
}

TEST_F(BoardTest, InvertMovesThePairAndLosesWhatWasUnderIt) {
    session().entry.Esterno_sx_str = "4";
    platform.start(names::Risolutore_proporzioni_continue);
    ASSERT_EQ(labels(), "4|x|x|d");
    ASSERT_TRUE(platform.tap("inverti"));
    EXPECT_EQ(labels(), "x|||x");
    EXPECT_EQ(slots(), "x|||x");
    ASSERT_TRUE(platform.tap("inverti"));
    EXPECT_EQ(labels(), "|x|x|");
    EXPECT_EQ(slots(), "|x|x|");
    // Reopening keeps the pair where the user left it.
    platform.start(names::Risolutore_proporzioni_continue);
    EXPECT_EQ(labels(), "a|x|x|d");
}

TEST_F(BoardTest, InvertWithOnlyOneOuterXStillMovesThePairInside) {
    session().entry.set_entry_slots("x", "", "9", "5");
    platform.start(names::Risolutore_proporzioni_continue);
    ASSERT_EQ(labels(), "x|b|9|5");
    ASSERT_TRUE(platform.tap("inverti"));
    EXPECT_EQ(labels(), "|x|x|5");
    EXPECT_EQ(slots(), "|x|x|5");
}

TEST_F(BoardTest, PlacingTheSingleXKeepsExactlyOne) {
    session().entry.Interno_sx_str = "3";
    platform.start(names::Risolutore_proporzioni_classiche);
    EXPECT_TRUE(visible("Posiziona_x"));
    EXPECT_FALSE(visible("Pulsanti_x"));
    EXPECT_FALSE(platform.tap("x_b"));  // hidden until the place-x button is tapped

    ASSERT_TRUE(platform.tap("posiziona_x"));
    EXPECT_FALSE(visible("Posiziona_x"));
    EXPECT_TRUE(visible("Pulsanti_x"));
    ASSERT_TRUE(platform.tap("x_b"));
    EXPECT_EQ(labels(), "a|x|c|d");
    EXPECT_EQ(slots(), "|x||");
    EXPECT_TRUE(visible("Posiziona_x"));
    EXPECT_FALSE(visible("Pulsanti_x"));

    ASSERT_TRUE(platform.tap("posiziona_x"));
    ASSERT_TRUE(platform.tap("x_d"));
    EXPECT_EQ(labels(), "a||c|x");
    EXPECT_EQ(slots(), "|||x");
}

TEST_F(BoardTest, EachPlacementControlClearsEveryOtherX) {
    struct Case {
        const char* control;
        std::string labels;
    };
    // Start from a continued pair left outside plus values inside.
    const Case cases[] = {{"x_a", "x|1|2|"}, {"x_b", "|x|2|"}, {"x_c", "|1|x|"}, {"x_d", "|1|2|x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        session().entry.set_entry_slots("x", "1", "2", "x");
        platform.start(names::Risolutore_proporzioni_classiche);
        ASSERT_TRUE(platform.tap("posiziona_x"));
        ASSERT_TRUE(platform.tap(c.control));
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(slots(), c.labels);
    }
}

TEST_F(BoardTest, BoardsWithoutPlacementControlsRunThemSafely) {
    // No slot labels and no elements: the entry slots still follow, nothing is dereferenced.
    Valori bare;
    session().attach(bare);
    session().entry.set_entry_slots("1", "", "", "");
    bare.Apertura();
    bare.Pulsante_inverti_x();
    bare.Pulsante_posiziona_x();
    EXPECT_EQ(slots(), "x|||x");
    bare.Assegna_x_Interno_sx();
    EXPECT_EQ(slots(), "x|x||x");  // with no label showing "x", the others are left alone

    session().entry.set_entry_slots("", "", "", "");
    platform.start(names::Verificatore_proporzioni);
    EXPECT_TRUE(platform.run("valori", "Pulsante_posiziona_x"));
    EXPECT_TRUE(platform.run("valori", "Assegna_x_Interno_dx"));
    EXPECT_EQ(labels(), "a|b|x|d");
    platform.start(names::Risolutore_proporzioni_continue);
    EXPECT_TRUE(platform.run("valori", "Pulsante_posiziona_x"));
}

TEST_F(BoardTest, SlotTapOpensTheKeypadUnlessTheSlotShowsX) {
    platform.start(names::Verificatore_proporzioni);
    ASSERT_TRUE(platform.tap("slot_c"));
    EXPECT_EQ(session().selection.Tipo_valore, "Int_dx");
    EXPECT_EQ(session().selection.Scena_attuale, names::Verificatore_proporzioni);
    EXPECT_EQ(platform.active_screen_name(), names::Inserimento);

    struct Case {
        const char* control;
        const char* code;
    };
    const Case cases[] = {
        {"slot_a", "Est_sx"}, {"slot_b", "Int_sx"}, {"slot_c", "Int_dx"}, {"slot_d", "Est_dx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        session().selection.Tipo_valore = "";
        platform.start(names::Risolutore_proporzioni_classiche);
        ASSERT_TRUE(platform.tap(c.control));
        EXPECT_EQ(session().selection.Tipo_valore, c.code);
        EXPECT_EQ(session().selection.Scena_attuale, names::Risolutore_proporzioni_classiche);
        EXPECT_EQ(platform.active_screen_name(), names::Inserimento);
    }

    // The continued board shows its pair in b and c: those taps are ignored.
    session().selection.Tipo_valore = "Est_dx";
    session().selection.Scena_attuale = std::string(names::Verificatore_proporzioni);
    platform.start(names::Risolutore_proporzioni_continue);
    for (const char* control : {"slot_b", "slot_c"}) {
        ASSERT_TRUE(platform.tap(control));
        EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_continue);
        EXPECT_EQ(session().selection.Tipo_valore, "Est_dx");
        EXPECT_EQ(session().selection.Scena_attuale, names::Verificatore_proporzioni);
    }
}

TEST_F(BoardTest, ValuesLeftOnOneBoardShowOnTheNext) {
    platform.start(names::Risolutore_proporzioni_classiche);
    ASSERT_TRUE(platform.tap("slot_a"));
    // Enter, the last key, stores 1/2 in slot a and goes back to the classic board, where the next
    // tap finds its control.
    for (const char* key : {"1", "/", "2", "→"}) ASSERT_TRUE(press(platform, key)) << key;
    ASSERT_TRUE(platform.tap("posiziona_x"));
    ASSERT_TRUE(platform.tap("x_d"));
    ASSERT_EQ(labels(), "1/2|b|c|x");

    // The outer x keeps the continued board from adding its inner pair.
    platform.start(names::Risolutore_proporzioni_continue);
    EXPECT_EQ(labels(), "1/2|b|c|x");
    EXPECT_EQ(slots(), "1/2|||x");
    // The checker takes the value but not the unknown.
    platform.start(names::Verificatore_proporzioni);
    EXPECT_EQ(labels(), "1/2|b|c|d");
    // The x is removed from the shared slot as well as from the label, so a solver opened next
    // wouldn't find it.
    EXPECT_EQ(slots(), "1/2|||");
}

}  // namespace
