#include <gtest/gtest.h>

#include "core/component_catalog.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/layout_builder.hpp"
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
    // Starting the same screen again counts as a new opening, so the label is translated afresh.
    platform.start(names::Teoria);
    EXPECT_EQ(platform.label_text("titolo"), "Théorie");
}

// A label of the app's own words is put in the stored language as its
// screen opens, Italian when none is stored, as the dictionaries' labels are.
TEST(AppWordsLabels, FollowTheStoredLanguageAtEachOpening) {
    using Orvanti::screens::LayoutBuilder;
    LayoutBuilder b("Worded");
    b.worded("titolo", "Indietro").worded_button("pulsante", "Impostazioni", "scene", "Teoria");
    b.scene();
    const Orvanti::screens::ScreenLayout worded = b.build();
    Orvanti::headless::InMemoryPlatform host(
        Orvanti::component_catalog(),
        [&](std::string_view name) { return name == "Worded" ? &worded : nullptr; });
    const struct {
        const char* lingua;  // nullptr: nothing stored
        const char* title;
        const char* caption;
    } cases[] = {{nullptr, "Indietro", "Impostazioni"},
                 {"English", "Back", "Settings"},
                 {"Español", "Atrás", "Ajustes"},
                 {"Français", "Retour", "Réglages"}};
    for (const auto& c : cases) {
        host.prefs.clear();
        if (c.lingua != nullptr) host.prefs["lingua"] = c.lingua;
        host.start("Worded");
        EXPECT_EQ(host.label_text("titolo"), c.title) << (c.lingua ? c.lingua : "(none)");
        EXPECT_EQ(host.label_text("pulsante_testo"), c.caption) << (c.lingua ? c.lingua : "(none)");
    }
}

}  // namespace
