/*
 * Checks how the stored language and consent steer the app from its start. The main menu looks at
 * the language first and then the consent, and leads to the screen for the first one that is
 * missing or not valid, one redirection per opening. Choices made by buttons are written, saved
 * and shown at once. The fake platform records preference writes, saves and screen loads in calls,
 * which lets the tests check their order, while prefs stands for what the store holds.
 */
#include "core/localisation/lingua_e_consenso.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::platform::DeviceLanguage;
using Loads = std::vector<std::string>;
using Calls = std::vector<std::string>;

class LinguaEConsensoTest : public Orvanti::testing::PlatformTest {
  protected:
    // The three labels exist on both the first-start screen and the later language screen, so one
    // check serves the two.
    void expect_language_texts(const char* title, const char* selected, const char* done) {
        EXPECT_EQ(platform.label_text("Titolo"), title);
        EXPECT_EQ(platform.label_text("Seleziona_la_lingua"), selected);
        EXPECT_EQ(platform.label_text("Fatto"), done);
    }
};

TEST_F(LinguaEConsensoTest, FirstStartStoresTheDeviceLanguageAndAsksForALanguage) {
    struct Case {
        DeviceLanguage device;
        const char* stored;
        const char* title;
        const char* selected;
        const char* done;
    };
    // The first two rows differ only in the device: a language outside the four falls back to
    // English.
    const Case cases[] = {
        {DeviceLanguage::Other, "English", "Language", "Selected language: English", "Done"},
        {DeviceLanguage::English, "English", "Language", "Selected language: English", "Done"},
        {DeviceLanguage::Spanish, "Español", "Idioma / Language", "Idioma seleccionado: Español",
         "Hecho"},
        {DeviceLanguage::French, "Français", "Langue / Language", "Langue sélectionnée: Français",
         "Terminé"},
        {DeviceLanguage::Italian, "Italiano", "Lingua / Language", "Lingua selezionata: Italiano",
         "Fatto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // With no preferences each round is a first start again, and calls must be emptied because
        // the recorder keeps adding to it.
        platform.prefs.clear();
        platform.calls.clear();
        platform.device_language = c.device;
        platform.start();
        EXPECT_EQ(platform.active_screen_name(), names::Seleziona_lingua);
        EXPECT_EQ(platform.prefs["lingua"], c.stored);
        // Saved after it was written, before the screen changes.
        EXPECT_EQ(platform.calls, Calls({"LoadScreen Menu_Principale", "PrefSet lingua", "PrefSave",
                                         "LoadScreen Seleziona_lingua"}));
        EXPECT_FALSE(platform.pref_has("consenso"));
        expect_language_texts(c.title, c.selected, c.done);
    }
}

// On a fresh install the consent screen comes only after the language screen
// was left and the main menu opened again: one redirection per opening.
TEST_F(LinguaEConsensoTest, FreshInstallWalksLanguageThenConsentThenStaysHome) {
    platform.device_language = DeviceLanguage::Other;
    platform.start();
    // Leaving with this button opens the main menu again, which now finds a language and moves on
    // to the missing consent.
    ASSERT_TRUE(platform.tap("fatto"));
    EXPECT_EQ(platform.active_screen_name(), names::Consenso_annunci_personalizzati);
    platform.calls.clear();
    ASSERT_TRUE(platform.tap("nega"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
    EXPECT_EQ(platform.calls,
              Calls({"PrefSet consenso", "PrefSave", "LoadScreen Menu_Principale"}));
    EXPECT_EQ(platform.loads, Loads({"Menu_Principale", "Seleziona_lingua", "Menu_Principale",
                                     "Consenso_annunci_personalizzati", "Menu_Principale"}));
    EXPECT_EQ(platform.prefs["consenso"], "Nega");
    // One save for the device language on the first start, one for the consent; the fatto button
    // and the redirections save nothing.
    EXPECT_EQ(platform.saves, 2);

    platform.loads.clear();
    platform.start();  // a later process
    EXPECT_EQ(platform.loads, Loads({"Menu_Principale"}));
}

TEST_F(LinguaEConsensoTest, MainMenuWithALanguageAsksUntilTheConsentIsValid) {
    struct Case {
        // nullopt means the preference is absent, "" that it is stored but empty; both must ask.
        // Only the two exact words count, so a trailing space or newline or a shortened word asks
        // again.
        std::optional<std::string> consenso;
        bool asks;
    };
    const Case cases[] = {
        {std::nullopt, true}, {"", true},      {"acconsenti", true},   {"Sì", true},
        {"Neg", true},        {"Nega ", true}, {"Acconsenti\n", true}, {"Acconsenti", false},
        {"Nega", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consenso.value_or("(absent)"));
        // Assigning the whole map removes the previous round's consent before the next is set.
        platform.prefs = {{"lingua", "Italiano"}};
        if (c.consenso) platform.prefs["consenso"] = *c.consenso;
        platform.saves = 0;
        platform.start();
        EXPECT_EQ(platform.active_screen_name(),
                  c.asks ? names::Consenso_annunci_personalizzati : names::Menu_Principale);
        // Asking writes nothing: the consent stays as it was until a button is tapped.
        EXPECT_EQ(platform.saves, 0);
    }
}

TEST_F(LinguaEConsensoTest, EmptyStoredLanguageCountsAsNoneAndTheConsentWaits) {
    platform.prefs = {{"lingua", ""}};
    platform.device_language = DeviceLanguage::Spanish;
    platform.start();
    // The consent is missing as well, yet the language screen alone follows the main menu.
    EXPECT_EQ(platform.loads, Loads({"Menu_Principale", "Seleziona_lingua"}));
    EXPECT_EQ(platform.prefs["lingua"], "Español");
}

// A settings file cut short or damaged leaves values that are not the
// app's own: none of them counts as a language, so the first start runs
// again in the device language instead of leaving the app in Italian with
// no way to tell why.
TEST_F(LinguaEConsensoTest, OnlyTheFourLanguageNamesCountAsAStoredLanguage) {
    struct Case {
        std::string lingua;
        bool counts;
    };
    // In UTF-8 the ñ is C3 B1, so the value cut after C3 ends on half a character, and CC 83 is
    // the combining tilde placed after a plain n. That spelling looks the same as Español but
    // differs in bytes, and so it does not count.
    const Case cases[] = {
        {"Italiano", true},
        {"English", true},
        {"Español", true},
        {"Français", true},
        {"", false},
        {"Ital", false},
        {"Espa\xc3", false},         // cut inside the ñ
        {"Espan\xcc\x83ol", false},  // the ñ decomposed
        {"english", false},
        {"ENGLISH", false},
        {"Italiano ", false},
        {" Italiano", false},
        {"Italiano\n", false},
        {"Nega\nlingua=Italiano", false},  // an unbalanced quote swallowed the line
        {"Deutsch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lingua \"" + c.lingua + "\"");
        // The consent is valid in each row, so a second load can only come from the language.
        platform.prefs = {{"lingua", c.lingua}, {"consenso", "Nega"}};
        platform.loads.clear();
        // Spanish lets the accepted English, Italian and French rows show that the stored language
        // was not replaced by the device's.
        platform.device_language = DeviceLanguage::Spanish;
        platform.start();
        if (c.counts) {
            EXPECT_EQ(platform.loads, Loads({"Menu_Principale"}));
            EXPECT_EQ(platform.prefs["lingua"], c.lingua);
        } else {
            EXPECT_EQ(platform.loads, Loads({"Menu_Principale", "Seleziona_lingua"}));
            EXPECT_EQ(platform.prefs["lingua"], "Español");
            expect_language_texts("Idioma / Language", "Idioma seleccionado: Español", "Hecho");
        }
    }
}

TEST_F(LinguaEConsensoTest, LanguageButtonsStoreSaveAndRetranslateAtOnce) {
    struct Case {
        const char* control;
        const char* stored;
        const char* title;
        const char* selected;
        const char* done;
    };
    const Case cases[] = {
        {"francais", "Français", "Langue / Language", "Langue sélectionnée: Français", "Terminé"},
        {"espanol", "Español", "Idioma / Language", "Idioma seleccionado: Español", "Hecho"},
        {"english", "English", "Language", "Selected language: English", "Done"},
        {"italiano", "Italiano", "Lingua / Language", "Lingua selezionata: Italiano", "Fatto"},
    };
    // Starting in Italian with Italian last in the table makes each tap a real change of language,
    // so no label can be right merely by being left over.
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
    platform.start(names::Lingua);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        platform.calls.clear();
        ASSERT_TRUE(platform.tap(c.control));
        EXPECT_EQ(platform.active_screen_name(), names::Lingua);
        EXPECT_EQ(platform.prefs["lingua"], c.stored);
        // No LoadScreen is among them: the labels are translated in place without opening the
        // screen again.
        EXPECT_EQ(platform.calls, Calls({"PrefSet lingua", "PrefSave"}));
        expect_language_texts(c.title, c.selected, c.done);
    }
}

TEST_F(LinguaEConsensoTest, ConsentScreenDoesNothingOnOpeningAndItsButtonsLeadHome) {
    // No consent is stored here, and opening the screen must not write one by itself.
    platform.prefs = {{"lingua", "English"}};
    platform.start(names::Consenso_annunci_personalizzati);
    EXPECT_EQ(platform.loads, Loads({"Consenso_annunci_personalizzati"}));
    EXPECT_EQ(platform.saves, 0);
    platform.calls.clear();
    ASSERT_TRUE(platform.tap("acconsenti"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
    EXPECT_EQ(platform.prefs["consenso"], "Acconsenti");
    EXPECT_EQ(platform.calls,
              Calls({"PrefSet consenso", "PrefSave", "LoadScreen Menu_Principale"}));
}

// A save the store refuses (a full or read-only disk) loses nothing: the
// choice holds for the rest of the session, and the next save that works
// writes it together with whatever came after.
TEST_F(LinguaEConsensoTest, AFailedSaveKeepsTheChoicesForTheNextSave) {
    using Orvanti::headless::LogLine;
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
    platform.store_fails = true;
    platform.start(names::Lingua);
    ASSERT_TRUE(platform.tap("english"));
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.back().level, LogLine::Level::Warning);
    // prefs shows what the store holds, still the old language, while the labels already follow
    // the choice kept for the session.
    EXPECT_EQ(platform.prefs["lingua"], "Italiano") << "the store refused it";
    expect_language_texts("Language", "Selected language: English", "Done");

    platform.store_fails = false;
    platform.start(names::Consenso_annunci_personalizzati);
    ASSERT_TRUE(platform.tap("acconsenti"));
    // The tap only set the consent; the language refused earlier is written by the same save.
    // Comparing the whole map also rules out extra entries.
    EXPECT_EQ(platform.prefs, (std::map<std::string, std::string>{{"consenso", "Acconsenti"},
                                                                  {"lingua", "English"}}));
}

}  // namespace
