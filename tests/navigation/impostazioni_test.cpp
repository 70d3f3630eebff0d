/*
 * Checks what the settings screen shows when it opens and what its links do. The consent cases
 * store preferences, open the screen and read one label, whose wording follows the language and
 * whose second line also follows the consent. The link test opens the screen once and taps its
 * controls in turn, so every tap must leave that screen active for the next.
 */
#include "core/navigation/impostazioni.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;

class ImpostazioniTest : public Orvanti::testing::PlatformTest {};

TEST_F(ImpostazioniTest, ConsentLineFollowsLanguageAndStoredConsent) {
    struct Case {
        const char* lingua;
        const char* consenso;  // nullptr: not stored
        const char* expected;
    };
    // Only the exact value "Acconsenti" reads as allowed. "Nega", a missing value and the
    // lower-case "acconsenti" all read as denied.
    const Case cases[] = {
        {"Italiano", "Acconsenti",
         "Gestisci il consenso per gli annunci personalizzati\nStato: Acconsentito"},
        {"Italiano", "Nega", "Gestisci il consenso per gli annunci personalizzati\nStato: Negato"},
        {"Italiano", nullptr, "Gestisci il consenso per gli annunci personalizzati\nStato: Negato"},
        {"English", "Acconsenti", "Manage consent for personalized ads\nStatus: Allowed"},
        {"English", "Nega", "Manage consent for personalized ads\nStatus: Denied"},
        {"English", "acconsenti", "Manage consent for personalized ads\nStatus: Denied"},
        {"Español", "Acconsenti",
         "Gestiona el consentimiento para anuncios personalizados\nEstado: Aceptado"},
        {"Español", nullptr,
         "Gestiona el consentimiento para anuncios personalizados\nEstado: Negado"},
        {"Français", "Acconsenti",
         "Gère le consentement pour les annonces personnalisées\nStatut: Accepté"},
        {"Français", "Nega", "Gère le consentement pour les annonces personnalisées\nStatut: Nié"},
    };
    for (const Case& c : cases) {
        // Assigning the whole map drops the consent of the row before, so a nullptr row really has
        // none. The preferences must be in place before start, because the label is read right
        // after it.
        platform.prefs = {{"lingua", c.lingua}};
        if (c.consenso != nullptr) platform.prefs["consenso"] = c.consenso;
        platform.start(names::Impostazioni);
        EXPECT_EQ(platform.label_text("Annunci_personalizzati"), c.expected)
            << c.lingua << " / " << (c.consenso ? c.consenso : "(absent)");
    }
    // Covers all the openings above: showing the status must not save anything, not even where the
    // consent is absent and reads as denied.
    EXPECT_EQ(platform.saves, 0);
}

TEST_F(ImpostazioniTest, EachLinkOpensOnePageOfTheSiteAndStaysOnTheSettings) {
    const std::string base = Orvanti::build_settings::site_base_url;
    const std::pair<const char*, std::string> links[] = {
        {"le_nostre_app", base + "/home-page"},
        {"privacy", base + "/privacy-policy"},
        {"contatti", base + "/contacts"},
    };
    platform.prefs = {{"lingua", "English"}, {"consenso", "Nega"}};
    platform.start(names::Impostazioni);
    for (const auto& [control, url] : links) {
        // Emptied before each tap, so the comparison below sees this tap alone and also fails if
        // it opens two pages.
        platform.opened_urls.clear();
        ASSERT_TRUE(platform.tap(control));
        EXPECT_EQ(platform.opened_urls, std::vector<std::string>{url}) << control;
        EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
    }
}

}  // namespace
