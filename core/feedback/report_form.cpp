#include "core/feedback/report_form.hpp"

#include <string>

#include "core/localisation/app_words.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::feedback {

namespace {

using Traduttore::Traduttore_script;

constexpr const char* sending_text = "Invio segnalazione";
constexpr const char* failed_text =
    "Impossibile inviare la segnalazione. Per favore riprova più tardi.";
constexpr const char* empty_text = "Scrivi prima che cosa non va: la descrizione è vuota.";
// The dictionaries hold no sentence for a sent report; a check mark needs no translation.
constexpr const char* sent_text = "✓";

// Empty text counts as blank too.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ReportForm::Invia() {
    const std::string description = platform::text_of(Descrizione);
    if (sending_) return;
    if (blank(description)) {
        // Nothing to send: the screen says what is missing instead.
        const localisation::Language* language = localisation::Preferences::language(platform());
        platform::set_text(
            Stato, localisation::app_text(
                       empty_text, language == nullptr ? std::string_view() : language->stored));
        return;
    }
    sending_ = true;
    platform::set_text(Stato, Traduttore_script::Traduzione(sending_text, platform()));
    const std::weak_ptr<ReportForm*> form = alive_;
    SendReport(description, [form](bool sent) {
        const auto alive = form.lock();
        if (!alive) return;  // the screen is gone; the report waits in the outbox
        ReportForm& self = **alive;
        self.sending_ = false;
        if (sent) {
            platform::set_text(self.Descrizione, "");
            platform::set_text(self.Stato, sent_text);
        } else {
            platform::set_text(self.Stato,
                               Traduttore_script::Traduzione(failed_text, self.platform()));
        }
    });
}

void ReportForm::registra(platform::Registry& registry) {
    registry.add<ReportForm>("ReportForm")
        .label("Descrizione", &ReportForm::Descrizione)
        .label("Stato", &ReportForm::Stato)
        .operation("Invia", &ReportForm::Invia);
}

}  // namespace Orvanti::feedback
