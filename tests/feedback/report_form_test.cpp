#include "core/feedback/report_form.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;

class ReportFormTest : public Orvanti::testing::PlatformTest {
  protected:
    // Walking there by taps matters: the report names the screen visited before, so going through
    // impostazioni is what makes it Impostazioni.
    void open_report(const char* lingua) {
        platform.prefs = {{"lingua", lingua}, {"consenso", "Nega"}};
        platform.start(names::Menu_Principale);
        ASSERT_TRUE(platform.tap("impostazioni"));
        ASSERT_TRUE(platform.tap("report"));
        ASSERT_EQ(platform.active_screen_name(), names::Report);
    }
    void type(const std::string& text) { platform.screen().label("descrizione")->set_text(text); }
};

TEST_F(ReportFormTest, ASentReportCarriesTheDescriptionAndTheScreenBeforeAndEmptiesTheField) {
    open_report("Italiano");
    type("Il tasto √ non risponde");
    ASSERT_TRUE(platform.tap("invia"));
    ASSERT_EQ(platform.reports.size(), 1u);
    EXPECT_EQ(platform.reports[0].first, "Il tasto √ non risponde");
    EXPECT_EQ(platform.reports[0].second, names::Impostazioni);
    EXPECT_EQ(platform.label_text("stato"), "✓");
    EXPECT_EQ(platform.label_text("descrizione"), "");
    EXPECT_EQ(platform.active_screen_name(), names::Report);
}

TEST_F(ReportFormTest, ARefusedSendSaysSoInTheLanguageAndKeepsTheDescription) {
    open_report("English");
    platform.report_service_accepts = false;
    type("wrong result");
    ASSERT_TRUE(platform.tap("invia"));
    EXPECT_EQ(platform.label_text("stato"),
              "The report could not be sent. Please try again later.");
    EXPECT_EQ(platform.label_text("descrizione"), "wrong result");
}

// A blank description is not sent; the status says what is missing, in the
// shown language, each time Send is pressed.
TEST_F(ReportFormTest, ABlankDescriptionIsNotSentAndTheStatusSaysWhy) {
    const struct {
        const char* lingua;
        const char* typed;
        const char* status;
    } cases[] = {
        {"Italiano", " \n\t", "Scrivi prima che cosa non va: la descrizione è vuota."},
        {"English", "", "Describe the problem first: the description is empty."},
        {"Español", "  ", "Describe primero el problema: la descripción está vacía."},
        {"Français", "\n", "Décris d'abord le problème : la description est vide."},
    };
    for (const auto& c : cases) {
        open_report(c.lingua);
        type(c.typed);
        ASSERT_TRUE(platform.tap("invia"));
        EXPECT_TRUE(platform.reports.empty()) << c.lingua;
        EXPECT_EQ(platform.label_text("stato"), c.status) << c.lingua;
    }
}

// The service may answer after the student has left the screen, or while a
// send is still under way.
TEST_F(ReportFormTest, ALateAnswerAfterLeavingTheScreenTouchesNothing) {
    open_report("Italiano");
    // Keeps the service's answer back as a callback in report_answers, to be called by the test
    // when it chooses.
    platform.answer_reports_later = true;
    type("x");
    ASSERT_TRUE(platform.tap("invia"));
    EXPECT_EQ(platform.label_text("stato"), "Invio segnalazione");
    ASSERT_TRUE(platform.tap("invia"));  // a second tap while sending sends nothing more
    EXPECT_EQ(platform.reports.size(), 1u);
    ASSERT_TRUE(platform.tap("annulla"));
    ASSERT_EQ(platform.report_answers.size(), 1u);
    // Even a success must not touch the form that has been left; the settings stay the active
    // screen.
    platform.report_answers[0](true);
    EXPECT_EQ(platform.active_screen_name(), names::Impostazioni);
}

}  // namespace
