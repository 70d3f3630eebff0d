#include "core/results/share_answer.hpp"

#include <string>

#include "core/localisation/app_words.hpp"
#include "core/localisation/preferences.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/presentation/math_node.hpp"
#include "core/results/share_text.hpp"
#include "core/session/session.hpp"

namespace Orvanti::results {

using platform::set_text;
using platform::text_of;

void ShareAnswer::Condividi() {
    namespace names = navigation::screen_names;
    const localisation::Language* language = localisation::Preferences::language(platform());
    const std::string lingua = language == nullptr ? "" : std::string(language->stored);
    const std::string screen = ActiveScreenName();
    presentation::MathNode tree;
    if (screen == names::Passaggi) {
        tree = steps_share({text_of(Proporzione),
                            {{{text_of(Commento_1), text_of(Numeratore_1), text_of(Centrale_1),
                               text_of(Denominatore_1)},
                              {text_of(Commento_2), text_of(Numeratore_2), text_of(Centrale_2),
                               text_of(Denominatore_2)}}}});
    } else if (screen == names::Verificatore_proporzioni) {
        tree = check_share(session().verifier, platform());
    } else {
        tree = result_share(session(), lingua);
    }
    if (presentation::is_empty(tree)) return;
    const bool shared = platform().share(written_answer(tree));
    // Emptied first, so that sharing again says so again.
    set_text(Conferma, "");
    set_text(Conferma, localisation::app_text(shared ? "Copiato" : "Impossibile copiare", lingua));
}

void ShareAnswer::registra(platform::Registry& registry) {
    registry.add<ShareAnswer>("ShareAnswer")
        .label("Conferma", &ShareAnswer::Conferma)
        .label("Proporzione", &ShareAnswer::Proporzione)
        .label("Commento_1", &ShareAnswer::Commento_1)
        .label("Numeratore_1", &ShareAnswer::Numeratore_1)
        .label("Centrale_1", &ShareAnswer::Centrale_1)
        .label("Denominatore_1", &ShareAnswer::Denominatore_1)
        .label("Commento_2", &ShareAnswer::Commento_2)
        .label("Numeratore_2", &ShareAnswer::Numeratore_2)
        .label("Centrale_2", &ShareAnswer::Centrale_2)
        .label("Denominatore_2", &ShareAnswer::Denominatore_2)
        .operation("Condividi", &ShareAnswer::Condividi);
}

}  // namespace Orvanti::results
