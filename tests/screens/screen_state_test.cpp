// The screen state is everything both apps draw beyond the labels' texts:
// it must follow the logic exactly (the slot a value went to, the view a
// tap chose, the verdict the record holds), say only what changed, and name
// nothing the screen's layout lacks.
#include "core/screens/screen_state.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/screens/screen_roles.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::screens::Input;
using Orvanti::screens::ScreenState;
using Orvanti::screens::SlotFill;
using Orvanti::solving::Verdict;

class ScreenStateTest : public Orvanti::testing::PlatformTest {
  protected:
    ScreenStateTest() { platform.prefs = {{"lingua", "English"}, {"consenso", "Nega"}}; }

    ScreenState state() { return platform.screen_state(); }

    // Taps a slot, the keys (by control), then Enter, each by `input`.
    void enter(const std::string& slot, std::initializer_list<const char*> keys,
               Input input = Input::Pressed) {
        ASSERT_TRUE(platform.tap(slot));
        for (const char* k : keys) ASSERT_TRUE(platform.tap(k, input)) << k;
        ASSERT_TRUE(platform.tap("tasto_invio", input));
    }

    // x : 9 = 12 : 30 on the classic board, solved: the result screen.
    void solve_x_9_12_30() {
        platform.start(names::Risolutore_proporzioni_classiche);
        ASSERT_TRUE(platform.tap("posiziona_x"));
        ASSERT_TRUE(platform.tap("x_a"));
        enter("slot_b", {"tasto_9"});
        enter("slot_c", {"tasto_1", "tasto_2"});
        enter("slot_d", {"tasto_3", "tasto_0"});
        ASSERT_TRUE(platform.tap("calcola"));
    }

    std::string fills(const ScreenState& s) {
        std::string out;
        for (const auto& slot : s.board_slots) {
            out += slot.letter + "=";
            out += slot.fill == SlotFill::Empty     ? "empty"
                   : slot.fill == SlotFill::Unknown ? "x"
                                                    : "value";
            out += " ";
        }
        return out;
    }
};

TEST_F(ScreenStateTest, TheLanguageIsTheStoredOneWithItsTagAndControl) {
    const struct {
        const char* stored;
        const char* shown;
        const char* tag;
        const char* control;
    } cases[] = {
        {"English", "English", "en", "english"},
        {"Español", "Español", "es", "espanol"},
        {"Français", "Français", "fr", "francais"},
        {"Italiano", "Italiano", "it", "italiano"},
        // None chosen (or a damaged value): shown in Italian, none checked.
        {"", "Italiano", "it", ""},
        {"Ital", "Italiano", "it", ""},
    };
    platform.start(names::Lingua);
    for (const auto& c : cases) {
        platform.pref_set("lingua", c.stored);
        const ScreenState s = state();
        EXPECT_EQ(s.language.stored, c.shown) << c.stored;
        EXPECT_EQ(s.language.tag, c.tag) << c.stored;
        EXPECT_EQ(s.language.control, c.control) << c.stored;
        for (const char* control : {"english", "espanol", "francais", "italiano"}) {
            ASSERT_NE(s.control(control), nullptr);
            EXPECT_EQ(s.control(control)->checked, std::string(control) == c.control)
                << c.stored << " " << control;
        }
    }
    // A choice is seen at once, before the screen opens again.
    ASSERT_TRUE(platform.tap("francais"));
    EXPECT_EQ(state().language.control, "francais");
    EXPECT_EQ(*state().control("francais")->checked, true);
}

// Empty, x or a value, decided once: a slot showing only its letter or
// spaces is empty, and an x is an x whatever spaces the text has.
TEST_F(ScreenStateTest, SlotsAreEmptyAnXOrAValueAndNamedSo) {
    platform.start(names::Risolutore_proporzioni_classiche);
    ScreenState s = state();
    EXPECT_EQ(fills(s), "a=empty b=empty c=empty d=empty ");
    EXPECT_EQ(s.slot("slot_b")->words, "b: empty");
    EXPECT_EQ(s.slot("slot_b")->part, "Valore_Interno_sx");
    ASSERT_TRUE(platform.tap("posiziona_x"));
    ASSERT_TRUE(platform.tap("x_c"));
    enter("slot_a", {"tasto_3", "tasto_frazione", "tasto_4"});
    s = state();
    EXPECT_EQ(fills(s), "a=value b=empty c=x d=empty ");
    EXPECT_EQ(s.slot("slot_a")->words, "a: 3 over 4");
    EXPECT_EQ(s.slot("slot_c")->words, "c: x");
    // A slot that holds the x opens no keypad (the x controls place it), on
    // either board: it is no press; the others are.
    EXPECT_FALSE(s.slot("slot_c")->pressable);
    EXPECT_TRUE(s.slot("slot_a")->pressable);
    const auto* a = s.part("Valore_Esterno_sx");
    ASSERT_TRUE(a->maths.has_value());
    EXPECT_EQ(a->maths->tree.kind, Orvanti::presentation::MathKind::Fraction);
    // The letters and the spacing the logic may leave.
    for (const auto& [text, fill] : {std::pair{" x ", SlotFill::Unknown},
                                     {"   ", SlotFill::Empty},
                                     {"a", SlotFill::Empty},
                                     {" 9 ", SlotFill::Value}}) {
        platform.screen().label("Valore_Esterno_sx")->set_text(text);
        EXPECT_EQ(state().slot("slot_a")->fill, fill) << '"' << text << '"';
    }
}

TEST_F(ScreenStateTest, TheVerdictComesFromTheRecordWithoutItsClosingMark) {
    const struct {
        std::initializer_list<const char*> d;
        Verdict kind;
        const char* sentence;
    } cases[] = {
        {{"tasto_1", "tasto_4"}, Verdict::correct, "The proportion is correct"},
        {{"tasto_1", "tasto_5"}, Verdict::wrong, "The proportion is wrong"},
        {{"tasto_0"}, Verdict::impossible, "The proportion is impossible"},
    };
    platform.start(names::Verificatore_proporzioni);
    EXPECT_FALSE(state().verdict.has_value());
    for (const auto& c : cases) {
        enter("slot_a", {"tasto_3"});
        enter("slot_b", {"tasto_2"});
        enter("slot_c", {"tasto_2", "tasto_1"});
        enter("slot_d", c.d);
        ASSERT_TRUE(platform.tap("verifica"));
        const ScreenState s = state();
        ASSERT_TRUE(s.verdict.has_value());
        EXPECT_EQ(s.verdict->kind, c.kind);
        EXPECT_EQ(s.verdict->sentence, c.sentence);
        ASSERT_EQ(s.verdict->formulas.size(), 1U);
        EXPECT_EQ(s.verdict->formulas[0].kind, Orvanti::presentation::MathKind::Relation);
        EXPECT_TRUE(s.verdict->words.starts_with("3 is to 2 as 21 is to ")) << s.verdict->words;
        EXPECT_TRUE(s.verdict->words.ends_with(c.sentence)) << s.verdict->words;
    }
    // A label that no longer ends with the record's sentence names no verdict,
    // and keeps its sentence whole.
    platform.screen().label("Risultato")->set_text("1 : 1\n\nLa proporzione è corretta  ✓");
    EXPECT_EQ(state().verdict->kind, Verdict::none);
    EXPECT_EQ(state().verdict->sentence, "La proporzione è corretta  ✓");
}

TEST_F(ScreenStateTest, TheResultSaysWhichViewShowsAndReadsTheAnswerAsOne) {
    solve_x_9_12_30();
    ScreenState s = state();
    EXPECT_EQ(s.screen, names::Risultato);
    EXPECT_EQ(s.view, "risultati_interi");
    EXPECT_EQ(s.control("risultati_interi")->checked, true);
    EXPECT_EQ(s.control("risultati_decimali")->checked, false);
    EXPECT_EQ(s.focus, "x1_centrale");
    ASSERT_TRUE(s.part("x1_centrale")->maths.has_value());
    EXPECT_EQ(s.part("x1_centrale")->maths->words, "x equals 18 over 5");
    EXPECT_FALSE(s.part("x1_numeratore")->maths.has_value());
    EXPECT_EQ(s.part("Proporzione")->maths->words, "x is to 9 as 12 is to 30");
    ASSERT_TRUE(platform.tap("risultati_decimali"));
    s = state();
    EXPECT_EQ(s.view, "risultati_decimali");
    EXPECT_EQ(s.part("x1_centrale")->maths->words, "x equals 3.6");
    EXPECT_EQ(s.control("risultati_interi")->checked, false);
}

// Sharing twice says "Copied" twice; the history's rows are maths named in
// words, a check's with its verdict; its question is said as it shows, and
// the emptiness a clearing leaves.
TEST_F(ScreenStateTest, ShareHistoryAndTheClearingQuestionAreSaidAsTheyCome) {
    solve_x_9_12_30();
    ASSERT_TRUE(platform.tap("condividi"));
    const ScreenState once = state();
    EXPECT_EQ(once.announcement.part, "Conferma_condivisione");
    EXPECT_NE(once.announcement.text, "");
    ASSERT_TRUE(platform.tap("condividi"));
    const ScreenState twice = state();
    EXPECT_EQ(twice.announcement.text, once.announcement.text);
    EXPECT_GT(twice.announcement.serial, once.announcement.serial);
    ASSERT_TRUE(platform.tap("risultati_decimali"));
    EXPECT_EQ(state().announcement.part, "x1_centrale");  // not the confirmation again

    platform.start(names::Cronologia);
    ScreenState h = state();
    ASSERT_EQ(h.rows.size(), 1U);
    EXPECT_EQ(h.rows[0].control, "voce_1");
    EXPECT_EQ(h.rows[0].kind, "classic");
    EXPECT_EQ(h.control("voce_1")->words, "x is to 9 as 12 is to 30, x equals 18 over 5");
    EXPECT_TRUE(h.part("voce_1_risultato")->maths.has_value());
    EXPECT_FALSE(h.part("voce_2_risultato")->maths.has_value());  // no entry there
    EXPECT_EQ(h.keys.back, "indietro");
    EXPECT_EQ(h.announcement.text, "");  // the empty text is on screen, not said
    ASSERT_TRUE(platform.tap("svuota_cronologia"));
    h = state();
    EXPECT_EQ(h.announcement.part, "conferma_domanda");
    EXPECT_EQ(h.announcement.text, h.part("conferma_domanda")->text);
    ASSERT_TRUE(platform.tap("conferma_svuota"));
    h = state();
    EXPECT_EQ(h.announcement.part, "vuota_testo");
    EXPECT_TRUE(h.rows.empty());
}

// Said after a tap: a verdict, a status, the answer under a new view, the
// display under every key, pressed or typed (the keypad is no text field, so
// no reader echoes a typed key); never what did not change, never as a
// screen opens.
TEST_F(ScreenStateTest, AnnouncementsSayOnlyWhatATapChanged) {
    platform.start(names::Verificatore_proporzioni);
    EXPECT_EQ(state().announcement.text, "");
    ASSERT_TRUE(platform.tap("slot_b"));
    ScreenState s = state();
    EXPECT_EQ(s.announcement.text, "");
    ASSERT_TRUE(platform.tap("tasto_9"));
    s = state();
    EXPECT_EQ(s.announcement.text, "b: 9");
    EXPECT_EQ(s.announcement.part, "Valore_schermo");
    const auto said = s.announcement.serial;
    // Made again without a tap: the same announcement, not a new one.
    EXPECT_EQ(state().announcement.serial, said);
    ASSERT_TRUE(platform.tap("tasto_8", Input::Typed));
    EXPECT_EQ(state().announcement.text, "b: 98");
    ASSERT_TRUE(platform.tap("tasto_segno"));
    EXPECT_EQ(state().announcement.text, "b: minus 98");
    EXPECT_GT(state().announcement.serial, said);
    // A key the keypad refuses changes nothing, so nothing is said.
    ASSERT_TRUE(platform.tap("tasto_invio"));
    for (const char* slot : {"slot_a", "slot_c", "slot_d"}) enter(slot, {"tasto_1"});
    ASSERT_TRUE(platform.tap("verifica"));
    s = state();
    EXPECT_EQ(s.announcement.part, "Risultato");
    EXPECT_EQ(s.announcement.text, s.verdict->words);
    ASSERT_TRUE(platform.tap("impostazioni"));
    EXPECT_EQ(state().announcement.text, "");
}

// On the keypad, what every key leaves on the display is said, however the
// key came: the display is no text field, which a reader would echo.
TEST_F(ScreenStateTest, TheDisplayLeftByAnyKeyIsSaidEvenFromTheKeyboard) {
    const struct {
        const char* control;
        Input input;
        const char* said;
    } cases[] = {
        {"tasto_4", Input::Typed, "b: 124"},
        {"tasto_4", Input::Pressed, "b: 124"},
        {"tasto_cancella_ultimo", Input::Typed, "b: 1"},
        {"tasto_cancella_ultimo", Input::Pressed, "b: 1"},
        {"cancella", Input::Typed, "b: empty"},
        {"cancella", Input::Pressed, "b: empty"},
    };
    for (const auto& c : cases) {
        platform.start(names::Verificatore_proporzioni);
        ASSERT_TRUE(platform.tap("slot_b"));
        for (const char* k : {"tasto_1", "tasto_2"}) ASSERT_TRUE(platform.tap(k, Input::Typed));
        state();
        ASSERT_TRUE(platform.tap(c.control, c.input)) << c.control;
        EXPECT_EQ(state().announcement.text, c.said) << c.control;
    }
}

TEST_F(ScreenStateTest, TheResultsViewAndTheReportsStatusAreSaidAsTheyChange) {
    platform.start(names::Risolutore_proporzioni_classiche);
    ASSERT_TRUE(platform.tap("posiziona_x"));
    ASSERT_TRUE(platform.tap("x_a"));
    for (const char* slot : {"slot_b", "slot_c"}) enter(slot, {"tasto_2"});
    enter("slot_d", {"tasto_3"});
    ASSERT_TRUE(platform.tap("calcola"));
    EXPECT_EQ(state().announcement.text, "");
    ASSERT_TRUE(platform.tap("risultati_decimali"));
    EXPECT_EQ(state().announcement.text, "x equals 1.333333");
    ASSERT_TRUE(platform.tap("risultati_decimali"));
    EXPECT_EQ(state().announcement.text, "");
    ASSERT_TRUE(platform.tap("risultati_interi"));
    EXPECT_EQ(state().announcement.text, "x equals 4 over 3");

    platform.answer_reports_later = true;
    platform.report_service_accepts = false;
    platform.load_screen(names::Report);
    platform.navigator().settle();
    platform.screen().label("descrizione")->set_text("the bar is hard to find");
    ASSERT_TRUE(platform.tap("invia"));
    const ScreenState sending = state();
    EXPECT_EQ(sending.announcement.part, "stato");
    EXPECT_NE(sending.announcement.text, "");
    // The answer comes later, with no tap: it is said too.
    ASSERT_EQ(platform.report_answers.size(), 1U);
    platform.report_answers.front()(false);
    const ScreenState failed = state();
    EXPECT_EQ(failed.announcement.text, "The report could not be sent. Please try again later.");
    EXPECT_GT(failed.announcement.serial, sending.announcement.serial);
}

TEST_F(ScreenStateTest, KeysRunTheScreensOwnControls) {
    platform.start(names::Inserimento);
    ScreenState s = state();
    EXPECT_EQ(s.keys.primary, "tasto_invio");
    // Escape leaves as ← does, Backspace erases as ⌫ does, Delete clears as C does.
    EXPECT_EQ(s.keys.back, "indietro");
    EXPECT_EQ(s.keys.erase, "tasto_cancella_ultimo");
    EXPECT_EQ(s.keys.clear, "cancella");
    EXPECT_EQ(s.keys.typed.size(), 14U);  // every key of the table but →, which is Enter
    std::set<std::string> typed;
    for (const auto& [key, control] : s.keys.typed) typed.insert(key + "=" + control);
    EXPECT_TRUE(typed.contains("r=tasto_radice"));
    EXPECT_TRUE(typed.contains("-=tasto_segno"));
    EXPECT_EQ(s.focus, "Valore_schermo");
    EXPECT_EQ(s.part("Valore_schermo")->words, ": empty");  // no slot chosen yet
}

// Every name the roles give is one of its screen's layout: a misspelt
// control would leave a key doing nothing, a misspelt part the focus nowhere.
TEST_F(ScreenStateTest, EveryRoleNamesAPartOrControlOfItsScreen) {
    using Orvanti::screens::find_layout;
    using Orvanti::screens::roles_of;
    for (const std::string_view name : names::all) {
        const auto* layout = find_layout(name);
        ASSERT_NE(layout, nullptr) << name;
        const auto& r = roles_of(name);
        EXPECT_EQ(r.screen, name) << "no row for " << name;
        const auto part = [&](std::string_view p) {
            EXPECT_NE(layout->part(p), nullptr) << name << ": no part " << p;
        };
        const auto control = [&](std::string_view c) {
            if (!c.empty()) {
                EXPECT_NE(layout->control(c), nullptr) << name << ": no control " << c;
            }
        };
        for (const auto c : {r.keys.primary, r.keys.back, r.keys.erase, r.keys.clear, r.keys.send})
            control(c);
        part(r.focus);
        for (const auto p : r.maths) part(p);
        for (const auto& b : r.built_up) {
            part(b.numerator);
            part(b.central);
            part(b.denominator);
        }
        if (!r.verdict.empty()) part(r.verdict);
        if (!r.display.empty()) part(r.display);
        for (const auto& l : r.live) {
            part(l.part);
            if (!l.shown_by.empty()) part(l.shown_by);
            control(l.after);
        }
        for (const auto& f : r.figures)
            if (f.name != "motto") control(f.name);
    }
}

TEST_F(ScreenStateTest, ControlsAreNamedInWordsAndThePanelsToo) {
    platform.mount_developer_panel();
    platform.start(names::Impostazioni);
    const ScreenState s = state();
    EXPECT_EQ(s.control("indietro")->words, "Back");
    EXPECT_EQ(s.control("le_nostre_app")->words, "Our apps (link)");
    EXPECT_FALSE(s.control("indietro")->checked.has_value());
    ASSERT_NE(s.control("testa"), nullptr);
    ASSERT_NE(s.part("test_risultato"), nullptr);
    EXPECT_EQ(s.focus, "titolo");
}

// A screen prepared before it is shown is drawn from its layout's texts.
TEST_F(ScreenStateTest, AScreenAsBuiltHasItsLayoutsTextsAndMaths) {
    platform.start(names::Menu_Principale);
    const auto* layout = Orvanti::screens::find_layout(names::Teoria_proporzione_continua);
    const ScreenState s = Orvanti::screens::layout_state(*layout, session(), platform);
    EXPECT_EQ(s.screen, names::Teoria_proporzione_continua);
    ASSERT_TRUE(s.part("formula_2")->maths.has_value());
    EXPECT_EQ(s.part("formula_2")->maths->words, "x equals the square root of a times d");
    EXPECT_EQ(s.part("passo_1")->text, "Scrivi la proporzione");  // translated only as it opens
    EXPECT_EQ(s.announcement.serial, 0U);
    const auto* board = Orvanti::screens::find_layout(names::Risolutore_proporzioni_continue);
    const ScreenState continued = Orvanti::screens::layout_state(*board, session(), platform);
    EXPECT_EQ(fills(continued), "a=empty b=empty c=empty d=empty ");
    // The continued board is named by its own shape, a : x = x : d.
    const auto name = std::find_if(continued.names.begin(), continued.names.end(),
                                   [](const auto& n) { return n.first == "board"; });
    ASSERT_NE(name, continued.names.end());
    EXPECT_EQ(name->second, "Proportion: a is to x as x is to d");
}

// The data both apps read: the names a page and a QML file look up.
TEST_F(ScreenStateTest, TheJsonCarriesTheStateUnderItsNames) {
    platform.start(names::Risolutore_proporzioni_continue);
    const auto j = state().to_json();
    EXPECT_EQ(j.find("screen")->string(), names::Risolutore_proporzioni_continue);
    EXPECT_EQ(j.find("language")->find("tag")->string(), "en");
    EXPECT_EQ(j.find("slots")->find("slot_b")->find("fill")->string(), "unknown");
    EXPECT_EQ(j.find("slots")->find("slot_a")->find("words")->string(), "a: empty");
    const auto* b = j.find("parts")->find("Valore_Interno_sx");
    EXPECT_EQ(b->find("text")->string(), "x");
    EXPECT_EQ(b->find("maths")->find("tree")->find("kind")->string(), "identifier");
    EXPECT_EQ(j.find("keys")->find("primary")->string(), "calcola");
    EXPECT_EQ(j.find("controls")->find("impostazioni")->find("words")->string(), "Settings");
    EXPECT_TRUE(j.find("verdict")->is_null());
    EXPECT_EQ(j.find("names")->find("board")->string(), "Proportion: a is to x as x is to d");
    // The fixed x opens no keypad, so it is not offered as a press.
    EXPECT_FALSE(j.find("slots")->find("slot_b")->find("pressable")->boolean());
    EXPECT_TRUE(j.find("slots")->find("slot_a")->find("pressable")->boolean());
    EXPECT_EQ(j.find("parts")->find("risolutore")->find("visible")->boolean(), true);
}

// Each board is named in words by its own shape, in the shown language.
TEST_F(ScreenStateTest, EachBoardIsNamedByItsShape) {
    const struct {
        std::string_view screen;
        const char* lingua;
        const char* name;
    } cases[] = {
        {names::Risolutore_proporzioni_classiche, "English", "Proportion: a is to b as c is to d"},
        {names::Verificatore_proporzioni, "Italiano", "Proporzione: a sta a b come c sta a d"},
        {names::Risolutore_proporzioni_continue, "Français",
         "Proportion : a est à x comme x est à d"},
        {names::Risolutore_proporzioni_continue, "Español", "Proporción: a es a x como x es a d"},
    };
    for (const auto& c : cases) {
        platform.prefs["lingua"] = c.lingua;
        platform.start(c.screen);
        EXPECT_EQ(state().names.at(0).second, c.name) << c.screen << " " << c.lingua;
    }
}

// Back from the keypad, by its Enter or its back key, the focus is on the
// slot just filled; opened any other way, the board focuses its title.
TEST_F(ScreenStateTest, BackFromTheKeypadTheFocusIsOnTheSlotJustFilled) {
    platform.start(names::Verificatore_proporzioni);
    EXPECT_EQ(state().focus, "titolo");
    enter("slot_c", {"tasto_7"});
    EXPECT_EQ(platform.active_screen_name(), names::Verificatore_proporzioni);
    EXPECT_EQ(state().focus, "slot_c");
    ASSERT_TRUE(platform.tap("slot_a"));
    ASSERT_TRUE(platform.tap("indietro"));
    EXPECT_EQ(state().focus, "slot_a");
    // A tap on the board that opens no screen keeps that focus.
    ASSERT_TRUE(platform.tap("verifica"));
    EXPECT_EQ(state().focus, "slot_a");
    ASSERT_TRUE(platform.tap("indietro"));
    ASSERT_TRUE(platform.tap("verificatore"));
    EXPECT_EQ(state().focus, "titolo");
}

}  // namespace
