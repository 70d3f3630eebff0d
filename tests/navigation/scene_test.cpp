#include "core/navigation/scene.hpp"

#include <gtest/gtest.h>

#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::navigation::Scene;

class SceneTest : public Orvanti::testing::PlatformTest {
  protected:
    // Runs before each test body, so every screen below starts with a language and a consent
    // already stored.
    SceneTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }
};

TEST_F(SceneTest, BackOperationsWithEmptyMemoryLeadHome) {
    platform.start(names::Teoria);
    ASSERT_TRUE(platform.run("scene", "Indietro_da_risultato"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);

    // The first operation left the main menu active. Without a new start the second check would
    // pass even if its operation did nothing.
    platform.start(names::Teoria);
    ASSERT_TRUE(platform.run("scene", "Indietro_da_impostazioni"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_Principale);
}

TEST_F(SceneTest, SettingsRoundTripReturnsToTheScreenTheyWereOpenedFrom) {
    platform.start(names::Menu_risolutore);
    ASSERT_TRUE(platform.tap("impostazioni"));
    EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
    ASSERT_TRUE(platform.tap("lingua"));
    EXPECT_EQ(platform.active_screen_name(), names::Lingua);
    ASSERT_TRUE(platform.tap("fatto"));  // back to the settings, memory untouched
    EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
    EXPECT_EQ(session().scene.Scena_indietro_da_impostazioni, names::Menu_risolutore);
    ASSERT_TRUE(platform.tap("indietro"));
    EXPECT_EQ(platform.active_screen_name(), names::Menu_risolutore);
}

TEST_F(SceneTest, SettingsOpenedFromSettingsRemembersSettings) {
    platform.start(names::Impostazioni);
    ASSERT_TRUE(platform.run("scene", "Impostazioni"));
    EXPECT_EQ(session().scene.Scena_indietro_da_impostazioni, names::Impostazioni);
    ASSERT_TRUE(platform.run("scene", "Indietro_da_impostazioni"));
    EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
}

TEST_F(SceneTest, MemorySurvivesScreenChanges) {
    session().scene.Scena_indietro_da_risultato =
        std::string(names::Risolutore_proporzioni_continue);
    platform.start(names::Teoria);
    for (const char* control : {"classica", "indietro", "continua", "indietro"})
        ASSERT_TRUE(platform.tap(control)) << control;
    EXPECT_EQ(platform.active_screen_name(), names::Teoria);
    ASSERT_TRUE(platform.run("scene", "Indietro_da_risultato"));
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_continue);
}

TEST_F(SceneTest, EveryForwardOperationLoadsItsScreen) {
    const std::pair<const char*, std::string_view> table[] = {
        {"Menu_Principale", names::Menu_Principale},
        {"Menu_risolutore", names::Menu_risolutore},
        {"Verificatore_proporzioni", names::Verificatore_proporzioni},
        {"Teoria", names::Teoria},
        {"Risolutore_proporzioni_classiche", names::Risolutore_proporzioni_classiche},
        {"Risolutore_proporzioni_continue", names::Risolutore_proporzioni_continue},
        {"Teoria_proporzione_classica", names::Teoria_proporzione_classica},
        {"Teoria_proporzione_continua", names::Teoria_proporzione_continua},
        {"Risultato", names::Risultato},
        {"Passaggi", names::Passaggi},
        {"Indietro_impostazioni_interno", names::Impostazioni},
        {"Consenso_annunci_personalizzati", names::Consenso_annunci_personalizzati},
        {"Lingua", names::Lingua},
        {"Report", names::Report},
    };
    for (const auto& [operation, screen] : table) {
        platform.start(names::Teoria);
        ASSERT_TRUE(platform.run("scene", operation)) << operation;
        EXPECT_EQ(platform.active_screen_name(), screen) << operation;
    }
    EXPECT_TRUE(session().scene.Scena_indietro_da_impostazioni.empty());
    EXPECT_TRUE(session().scene.Scena_indietro_da_risultato.empty());
}

}  // namespace
