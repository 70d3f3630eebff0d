#include "core/results/risultato.hpp"

#include <string>

#include "core/localisation/preferences.hpp"
#include "core/platform/registry.hpp"
#include "core/results/share_text.hpp"
#include "core/results/source_record.hpp"

namespace Orvanti::results {

using platform::set_text;

void Risultato::Apertura() {
    const solving::ResultRecord& record = source_record(session());
    set_text(Proporzione, record.Proporzione);
    const localisation::Language* language = localisation::Preferences::language(platform());
    set_text(Altra_radice,
             other_root(session(), language == nullptr ? "" : std::string(language->stored)));
    // An exact result that reads like the decimal one leaves nothing to choose.
    if (!record.decimale_totale && record.x1_centrale != record.Risultato_x1_decimale) {
        Risultati_interi();
        return;
    }
    Risultati_decimali();
    if (Pulsanti_risultati != nullptr) Pulsanti_risultati->hide();
}

void Risultato::Risultati_interi() {
    colour_controls(shown_colour, other_colour);
    const solving::ResultRecord& record = source_record(session());
    show_lines(record.x1_numeratore, record.x1_centrale, record.x1_denominatore);
}

void Risultato::Risultati_decimali() {
    colour_controls(other_colour, shown_colour);
    show_lines("", source_record(session()).Risultato_x1_decimale, "");
}

void Risultato::show_lines(const std::string& numeratore, const std::string& centrale,
                           const std::string& denominatore) {
    set_text(x1_numeratore, numeratore);
    set_text(x1_centrale, centrale);
    set_text(x1_denominatore, denominatore);
}

void Risultato::colour_controls(platform::Rgba interi, platform::Rgba decimali) {
    // The images start as null pointers, so each is tested before use.
    if (Immagine_risultati_interi != nullptr) Immagine_risultati_interi->set_color(interi);
    if (Immagine_risultati_decimali != nullptr) Immagine_risultati_decimali->set_color(decimali);
}

void Risultato::registra(platform::Registry& registry) {
    registry.add<Risultato>("Risultato")
        .element("Pulsanti_risultati", &Risultato::Pulsanti_risultati)
        .image("Immagine_risultati_interi", &Risultato::Immagine_risultati_interi)
        .image("Immagine_risultati_decimali", &Risultato::Immagine_risultati_decimali)
        .label("Proporzione", &Risultato::Proporzione)
        .label("x1_numeratore", &Risultato::x1_numeratore)
        .label("x1_centrale", &Risultato::x1_centrale)
        .label("x1_denominatore", &Risultato::x1_denominatore)
        .label("Altra_radice", &Risultato::Altra_radice)
        .opening(&Risultato::Apertura)
        .operation("Risultati_interi", &Risultato::Risultati_interi)
        .operation("Risultati_decimali", &Risultato::Risultati_decimali);
}

}  // namespace Orvanti::results
