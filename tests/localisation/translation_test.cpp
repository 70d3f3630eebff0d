#include <gtest/gtest.h>

#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

using Orvanti::Traduttore::Traduttore_script;
namespace names = Orvanti::navigation::screen_names;

class TranslationTest : public Orvanti::testing::PlatformTest {};

TEST_F(TranslationTest, StoredLanguageSelectsTheDictionary) {
    struct Case {
        const char* lingua;  // nullptr: nothing stored
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "Fatto", "Fatto"},
        {"Italiano", "Fatto", "Fatto"},
        {"English", "Fatto", "Done"},
        {"english", "Fatto", "Fatto"},
        {"Español", "Fatto", "Hecho"},
        {"Français", "Lingua selezionata: Italiano", "Langue sélectionnée: Français"},
        {"Klingon", "Fatto", "Fatto"},
        {"Engl", "Fatto", "Fatto"},
        {"English ", "Fatto", "Fatto"},
        {"English", "not a key", "not a key"},
    };
    for (const Case& c : cases) {
        platform.prefs.clear();
        if (c.lingua != nullptr) platform.prefs["lingua"] = c.lingua;
        EXPECT_EQ(Traduttore_script::Traduzione(c.text, platform), c.expected)
            << (c.lingua ? c.lingua : "(none)") << " / " << c.text;
    }
}

TEST_F(TranslationTest, ANewLanguageAppliesFromTheNextCall) {
    platform.prefs["lingua"] = "English";
    EXPECT_EQ(Traduttore_script::Traduzione("Fatto", platform), "Done");
    platform.pref_set("lingua", "Español");
    EXPECT_EQ(Traduttore_script::Traduzione("Fatto", platform), "Hecho");
}

TEST_F(TranslationTest, LabelsAreTranslatedOncePerOpening) {
    platform.prefs = {{"lingua", "English"}, {"consenso", "Nega"}};
    platform.start(names::Teoria);
    EXPECT_EQ(platform.label_text("titolo"), "Theory");
    // Changing the language leaves a shown screen alone until it opens again.
    platform.pref_set("lingua", "Français");
    EXPECT_EQ(platform.label_text("titolo"), "Theory");
    platform.start(names::Teoria);
    EXPECT_EQ(platform.label_text("titolo"), "Théorie");
}

}  // namespace
