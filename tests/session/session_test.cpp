#include "core/session/session.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "headless/in_memory_platform.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::headless::AdCall;
using Orvanti::headless::InMemoryPlatform;

void set_up(InMemoryPlatform& app) {
    app.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
}

// Types `keys` on the keypad of the classic board's slot `slot`.
void type_on_slot(InMemoryPlatform& app, const char* slot, const char* const* keys, int count) {
    ASSERT_TRUE(app.tap(slot));
    ASSERT_EQ(app.active_screen_name(), names::Inserimento);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(app.tap(keys[i])) << keys[i];
    ASSERT_TRUE(app.tap("tasto_invio"));
}

// Two apps in one process: everything a running app keeps is its session's,
// so nothing typed, remembered or requested on one shows on the other.
TEST(Session, TwoSessionsSideBySideShareNothing) {
    InMemoryPlatform one;
    InMemoryPlatform two;
    set_up(one);
    set_up(two);
    one.start(names::Risolutore_proporzioni_classiche);
    two.start(names::Risolutore_proporzioni_continue);

    const char* const nine[] = {"tasto_9"};
    type_on_slot(one, "slot_a", nine, 1);
    EXPECT_EQ(one.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(one.label_text("Valore_Esterno_sx"), "9");
    EXPECT_EQ(one.session().entry.Esterno_sx_str, "9");
    EXPECT_EQ(one.session().selection.Tipo_valore, "Est_sx");
    // The other board, reopened, shows its own slots: its x pair, and no 9.
    ASSERT_TRUE(two.tap("indietro"));
    ASSERT_TRUE(two.tap("continua"));
    EXPECT_EQ(two.label_text("Valore_Esterno_sx"), "a");
    EXPECT_EQ(two.session().entry.Esterno_sx_str, "");
    EXPECT_EQ(two.session().entry.Interno_sx_str, "x");
    EXPECT_EQ(two.session().selection.Tipo_valore, "");

    // A solve on one remembers its board for the way back; the other's memory stays empty.
    const char* const four[] = {"tasto_4"};
    const char* const six[] = {"tasto_6"};
    ASSERT_TRUE(one.tap("posiziona_x"));
    ASSERT_TRUE(one.tap("x_b"));
    type_on_slot(one, "slot_c", six, 1);
    type_on_slot(one, "slot_d", four, 1);
    ASSERT_TRUE(one.tap("calcola"));
    EXPECT_EQ(one.active_screen_name(), names::Risultato);
    EXPECT_EQ(one.session().scene.Scena_indietro_da_risultato,
              names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(one.session().classic.solved_x.exact, "6");
    EXPECT_EQ(two.session().scene.Scena_indietro_da_risultato, "");
    EXPECT_EQ(two.session().classic.Proporzione, "");

    // Each asked its own SDK once, and holds its own interstitial.
    EXPECT_EQ(one.ad_sdk.count(AdCall::Op::Initialize), 1);
    EXPECT_EQ(two.ad_sdk.count(AdCall::Op::Initialize), 1);
    EXPECT_TRUE(one.session().ads.Inizializza_è_stato_chiamato);
    EXPECT_TRUE(two.session().ads.Inizializza_è_stato_chiamato);
    EXPECT_NE(one.session().ads.interstitial.get(), two.session().ads.interstitial.get());
    one.ad_sdk.interstitial_has_loaded();
    ASSERT_TRUE(one.tap("indietro"));  // the result's back shows the interstitial
    EXPECT_EQ(one.ad_sdk.count(AdCall::Op::Show), 1);
    EXPECT_EQ(two.ad_sdk.count(AdCall::Op::Show), 0);
}

// A fresh session is the app as a new process has it: empty records, the
// SDK asked again, and only what the store kept carried over.
TEST(Session, ANewSessionIsAFreshAppOverTheSameStore) {
    InMemoryPlatform app;
    set_up(app);
    app.start(names::Impostazioni);
    app.session().entry.set_entry_slots("1", "2", "x", "4");
    ASSERT_TRUE(app.tap("lingua"));
    ASSERT_TRUE(app.tap("english"));
    ASSERT_TRUE(app.tap("fatto"));
    ASSERT_TRUE(app.tap("indietro"));
    EXPECT_EQ(app.session().scene.Scena_indietro_da_impostazioni, "");
    EXPECT_EQ(app.ad_sdk.count(AdCall::Op::Initialize), 1);
    app.pref_set("consenso", "Acconsenti");  // set, never saved

    app.new_session();
    EXPECT_EQ(app.navigator().screen(), nullptr);
    EXPECT_EQ(app.session().entry.Interno_dx_str, "");
    EXPECT_FALSE(app.session().ads.Inizializza_è_stato_chiamato);
    EXPECT_EQ(app.pref_get("lingua"), "English") << "saved, so the store has it";
    EXPECT_EQ(app.pref_get("consenso"), "Nega") << "the unsaved value went with the session";
    app.start(names::Teoria);
    EXPECT_EQ(app.ad_sdk.count(AdCall::Op::Initialize), 2);
    EXPECT_EQ(app.label_text("titolo"), "Theory");
}

}  // namespace
