#include "core/localisation/app_words_text.hpp"

#include "core/localisation/app_words.hpp"
#include "core/localisation/preferences.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::localisation {

void AppWordsText::Apertura() {
    if (Label == nullptr) return;
    const Language* language = Preferences::language(platform());
    Label->set_text(app_text(Label->text(), language == nullptr ? "" : language->stored));
}

void AppWordsText::registra(platform::Registry& registry) {
    registry.add<AppWordsText>("AppWordsText")
        .label("Label", &AppWordsText::Label)
        .opening(&AppWordsText::Apertura);
}

}  // namespace Orvanti::localisation
