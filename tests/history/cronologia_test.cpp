// The history screen: opened from the menus and back to where it was
// opened, a row for each entry saying it in the shown language, a tap on a
// row that reopens its board ready to solve again, and a clearing that asks.
#include "core/history/cronologia.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::platform::Failure;

class CronologiaTest : public Orvanti::testing::PlatformTest {
  protected:
    CronologiaTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }

    void run(std::string_view screen, const char* a, const char* b, const char* c, const char* d) {
        platform.start(screen);
        session().entry.set_entry_slots(a, b, c, d);
        ASSERT_TRUE(
            platform.tap(screen == names::Verificatore_proporzioni ? "verifica" : "calcola"));
    }
    void open_history() {
        platform.start(names::Menu_Principale);
        ASSERT_TRUE(platform.tap("cronologia"));
        ASSERT_EQ(platform.active_screen_name(), names::Cronologia);
    }
    bool shown(const std::string& element) { return platform.screen().element(element)->visible(); }
    std::string slots() {
        return platform.label_text("Valore_Esterno_sx") + " " +
               platform.label_text("Valore_Interno_sx") + " " +
               platform.label_text("Valore_Interno_dx") + " " +
               platform.label_text("Valore_Esterno_dx");
    }
};

TEST_F(CronologiaTest, GoesBackToTheMenuItWasOpenedFrom) {
    for (const auto screen : {names::Menu_Principale, names::Menu_risolutore}) {
        platform.start(screen);
        ASSERT_TRUE(platform.tap("cronologia"));
        EXPECT_EQ(platform.active_screen_name(), names::Cronologia);
        EXPECT_EQ(session().scene.Scena_indietro_da_cronologia, screen);
        ASSERT_TRUE(platform.tap("indietro"));
        EXPECT_EQ(platform.active_screen_name(), screen);
    }
    // Opened with nothing remembered (a fresh run's first screen), it leads home.
    platform.new_session();
    platform.start(names::Cronologia);
    ASSERT_TRUE(platform.tap("indietro"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
}

// Each row says its proportion as typed and what came of it, in the shown
// language; rows beyond the entries are not there to tap.
TEST_F(CronologiaTest, ARowForEachEntryInTheShownLanguage) {
    run(names::Risolutore_proporzioni_classiche, "x", "9", "12", "30");
    run(names::Risolutore_proporzioni_classiche, "√2", "10", "x", "5");
    run(names::Risolutore_proporzioni_continue, "-4", "x", "x", "-9");
    run(names::Risolutore_proporzioni_classiche, "3", "", "5", "6");
    run(names::Risolutore_proporzioni_classiche, "x", "0", "5", "6");
    run(names::Verificatore_proporzioni, "3", "2", "21", "15");
    const struct {
        const char* lingua;
        const char* rows[6][2];
    } languages[] = {
        {"Italiano",
         {{"3   :   2   =   21   :   15", "La proporzione è errata  X"},
          {"x   :   0   =   5   :   6", "La proporzione è impossibile"},
          {"3   :   0   =   5   :   6", "Non hai posizionato la x"},
          {"-4   :   x   =   x   :   -9", "x   =   6"},
          {"√2   :   10   =   x   :   5", "x   =   0.707107"},
          {"x   :   9   =   12   :   30", "x   =   18/5"}}},
        {"English",
         {{"3   :   2   =   21   :   15", "The proportion is wrong  X"},
          {"x   :   0   =   5   :   6", "The proportion is impossible"},
          {"3   :   0   =   5   :   6", "You did not place the x"},
          {"-4   :   x   =   x   :   -9", "x   =   6"},
          {"√2   :   10   =   x   :   5", "x   =   0.707107"},
          {"x   :   9   =   12   :   30", "x   =   18/5"}}},
    };
    for (const auto& l : languages) {
        platform.prefs["lingua"] = l.lingua;
        open_history();
        EXPECT_EQ(platform.label_text("titolo"),
                  std::string(l.lingua) == "English" ? "History" : "Cronologia");
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_TRUE(shown("riga_" + n)) << n;
            EXPECT_EQ(platform.label_text("voce_" + n + "_proporzione"), l.rows[i][0]) << n;
            EXPECT_EQ(platform.label_text("voce_" + n + "_risultato"), l.rows[i][1]) << n;
        }
        EXPECT_FALSE(shown("riga_7"));
        EXPECT_EQ(platform.tap("voce_7").failure, Failure::Hidden);
        EXPECT_FALSE(shown("Cronologia_vuota"));
        EXPECT_TRUE(shown("Azioni_cronologia"));
    }
}

// A tap on a row opens its board with the four values and the x in place:
// one value changed, and the solve runs again as a new entry.
TEST_F(CronologiaTest, ARowReopensItsBoardReadyToSolveAgain) {
    run(names::Risolutore_proporzioni_classiche, "x", "9", "12", "30");
    run(names::Risolutore_proporzioni_continue, "x", "64", "121", "x");
    run(names::Verificatore_proporzioni, "3", "2", "21", "15");

    open_history();
    ASSERT_TRUE(platform.tap("voce_3"));
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(slots(), "x 9 12 30");
    // The typo mended: d is 36, not 30.
    ASSERT_TRUE(platform.tap("slot_d"));
    ASSERT_TRUE(platform.tap("tasto_3"));
    ASSERT_TRUE(platform.tap("tasto_6"));
    ASSERT_TRUE(platform.tap("tasto_invio"));
    EXPECT_EQ(slots(), "x 9 12 36");
    ASSERT_TRUE(platform.tap("calcola"));
    EXPECT_EQ(platform.active_screen_name(), names::Risultato);
    EXPECT_EQ(session().history.entries()[0].x->exact, "3");
    EXPECT_EQ(session().history.entries().size(), 4u);

    open_history();
    ASSERT_TRUE(platform.tap("voce_3"));  // the continued one, an outer pair
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_continue);
    EXPECT_EQ(slots(), "x 64 121 x");
    ASSERT_TRUE(platform.tap("calcola"));
    EXPECT_EQ(session().history.entries()[0].x->exact, "88");

    open_history();
    ASSERT_TRUE(platform.tap("voce_3"));  // the check
    EXPECT_EQ(platform.active_screen_name(), names::Verificatore_proporzioni);
    EXPECT_EQ(slots(), "3 2 21 15");
    ASSERT_TRUE(platform.tap("verifica"));
    EXPECT_EQ(session().history.entries()[0].verdict, Orvanti::solving::Verdict::wrong);
    EXPECT_EQ(session().history.entries().size(), 6u);
}

// Clearing asks first; cancelling keeps everything, confirming leaves an
// empty history that says so, and the store keeps it empty.
TEST_F(CronologiaTest, ClearingAsksFirst) {
    run(names::Verificatore_proporzioni, "2", "3", "4", "6");
    open_history();
    EXPECT_FALSE(shown("Conferma"));
    ASSERT_TRUE(platform.tap("svuota_cronologia"));
    EXPECT_TRUE(shown("Conferma"));
    EXPECT_FALSE(shown("Azioni_cronologia"));
    EXPECT_EQ(platform.label_text("conferma_domanda"),
              "Vuoi cancellare tutta la cronologia? Non si può annullare.");
    ASSERT_TRUE(platform.tap("annulla_svuota"));
    EXPECT_FALSE(shown("Conferma"));
    EXPECT_TRUE(shown("Azioni_cronologia"));
    EXPECT_EQ(session().history.entries().size(), 1u);

    ASSERT_TRUE(platform.tap("svuota_cronologia"));
    ASSERT_TRUE(platform.tap("conferma_svuota"));
    EXPECT_TRUE(session().history.empty());
    EXPECT_FALSE(shown("riga_1"));
    EXPECT_FALSE(shown("Conferma"));
    EXPECT_FALSE(shown("Azioni_cronologia"));
    EXPECT_TRUE(shown("Cronologia_vuota"));
    platform.new_session();
    EXPECT_TRUE(session().history.empty());
}

TEST_F(CronologiaTest, AnEmptyHistorySaysSo) {
    platform.prefs["lingua"] = "Français";
    open_history();
    EXPECT_TRUE(shown("Cronologia_vuota"));
    EXPECT_EQ(platform.label_text("vuota_testo"),
              "Rien pour l'instant : les proportions que tu résous et vérifies apparaîtront ici.");
    EXPECT_FALSE(shown("Azioni_cronologia"));
    EXPECT_FALSE(shown("riga_1"));
    EXPECT_EQ(platform.tap("svuota_cronologia").failure, Failure::Hidden);
}

}  // namespace
