/*
 * Checks the screen layouts as data, then by opening them. The first two tests compare the layouts
 * with the list of screen names and follow each control to its component, operation and caption.
 * The parameterised suite opens every named screen once per language and looks for logged lines
 * and for Italian texts left in the labels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/component_catalog.hpp"
#include "core/localisation/dizionario.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::screens::all_layouts;

TEST(Layouts, EveryScreenHasExactlyOneLayout) {
    std::set<std::string> expected(names::all.begin(), names::all.end());
    // The developer panel has a layout but is not taken from the list of screen names, so it is
    // added by hand.
    expected.insert(std::string(Orvanti::screens::developer_panel));
    std::set<std::string> seen;
    for (const auto& layout : all_layouts()) {
        // insert reports false for a name already seen, which catches duplicates; the count below
        // names a stray layout, and the final comparison catches a screen without one.
        EXPECT_TRUE(seen.insert(layout.name).second) << "twice: " << layout.name;
        EXPECT_TRUE(expected.count(layout.name)) << "not a screen: " << layout.name;
    }
    EXPECT_EQ(seen, expected);
}

TEST(Layouts, ControlsNameExistingComponentsOperationsAndCaptions) {
    for (const auto& layout : all_layouts()) {
        // Made anew for each layout: ids must be unique within a layout, but two layouts may share
        // one.
        std::set<std::string> ids;
        for (const auto& c : layout.components)
            EXPECT_TRUE(ids.insert(c.id).second) << layout.name << ": duplicate id " << c.id;
        for (const auto& control : layout.controls) {
            // A control names a component id, the id leads to a kind, and the kind lists the
            // operations. Both lookups are asserted because the next step dereferences their
            // result.
            const auto* decl = layout.component(control.component);
            ASSERT_NE(decl, nullptr) << layout.name << "." << control.name;
            const auto* kind = Orvanti::component_catalog().find(decl->kind);
            ASSERT_NE(kind, nullptr) << layout.name << ": kind " << decl->kind;
            EXPECT_TRUE(kind->operations.count(control.operation))
                << layout.name << "." << control.name << " -> " << control.operation;
            // A caption is optional; when given, it must name a part of the same layout.
            if (!control.caption.empty()) {
                EXPECT_NE(layout.part(control.caption), nullptr)
                    << layout.name << "." << control.name << " caption " << control.caption;
            }
        }
    }
}

// Opening every screen in every language: no layout error, and outside
// Italian no label still shows an Italian interface text.
class ScreensInEveryLanguage : public Orvanti::testing::PlatformTest,
                               public ::testing::WithParamInterface<const char*> {};

std::string_view translation_in(const Orvanti::Traduttore::Lingue::Voce_dizionario& v,
                                const std::string& lingua) {
    if (lingua == "English") return v.english;
    if (lingua == "Español") return v.spanish;
    // Anything other than English or Español ends here, so the caller has to skip Italiano first.
    return v.french;
}

TEST_P(ScreensInEveryLanguage, OpenCleanlyAndShowNoItalianText) {
    const std::string lingua = GetParam();
    for (std::string_view screen : names::all) {
        // Replaces the whole map, so nothing a previous screen stored carries over to the next.
        platform.prefs = {{"lingua", lingua}, {"consenso", "Nega"}};
        const std::size_t errors_before = platform.log.size();
        ASSERT_NO_THROW(platform.start(screen)) << screen;
        EXPECT_EQ(platform.active_screen_name(), screen);
        // The message is built only on failure, so log.back() is not read while the sizes agree.
        EXPECT_EQ(platform.log.size(), errors_before) << screen << ": " << platform.log.back().text;
        // The dictionary keys are the Italian texts, which are right here.
        if (lingua == "Italiano") continue;
        for (const auto& [label, text] : platform.screen().label_texts()) {
            for (const auto& v : Orvanti::Traduttore::Lingue::Voci_dizionario()) {
                // Where the translation is spelled like the Italian, the label rightly shows the
                // key, so the entry proves nothing.
                if (v.key == translation_in(v, lingua)) continue;
                EXPECT_NE(text, v.key) << lingua << ": " << screen << "." << label;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInEveryLanguage,
                         ::testing::Values("Italiano", "English", "Español", "Français"));

}  // namespace
