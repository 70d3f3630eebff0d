#include "core/entry/inserimento.hpp"

#include <string_view>

#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::entry {

namespace {

constexpr std::string_view root = "√";
constexpr std::string_view erase = "⌫";
constexpr std::size_t length_limit = 14;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Texts in which no part has started yet: a "." here needs a leading "0".
bool no_digits_yet(const std::string& d) {
    return d.empty() || d == "-" || d == root || d == "-√";
}

bool has_fraction(const std::string& d) {
    return text::contains(d, "/");
}

// From the first "/" to the end; empty when there is no "/".
std::string_view tail(const std::string& d) {
    // The view points into d, so it must not outlive the string passed in.
    const std::size_t slash = d.find('/');
    return slash == std::string::npos ? std::string_view() : std::string_view(d).substr(slash);
}

// The part being typed is a single "0".
bool lone_zero(const std::string& d) {
    if (d == "0" || d == "-0" || d == "√0" || d == "-√0") return true;
    return has_fraction(d) && tail(d) == "/0";
}

// A denominator that reads as zero, however many zeros and points it has:
// no value can stand over it.
bool zero_denominator(const std::string& d) {
    // For "3/0.0" the tail is "/0.0" and nothing but zeros and points follows the slash, so it
    // counts as zero; in "3/0.05" the 5 is found. A bare "/" is left to ends_with_slash.
    const std::string_view t = tail(d);
    return t.size() > 1 && t.find_first_not_of("0.", 1) == std::string_view::npos;
}

bool ends_with_slash(const std::string& d) {
    return !d.empty() && d.back() == '/';
}

std::string* entry_slot(EntryRecord& entry, const std::string& code) {
    if (code == "Est_sx") return &entry.Esterno_sx_str;
    if (code == "Est_dx") return &entry.Esterno_dx_str;
    if (code == "Int_sx") return &entry.Interno_sx_str;
    if (code == "Int_dx") return &entry.Interno_dx_str;
    return nullptr;
}

}  // namespace

void Inserimento::load_return_screen() {
    const std::string& back = session().selection.Scena_attuale;
    if (back.empty()) {
        LoadScreen(navigation::screen_names::Menu_Principale);
    } else {
        LoadScreen(back);
    }
}

void Inserimento::onTapped() {
    if (platform::present(Label) && platform::present(Valore_schermo)) ButtonTapped(Label->text());
}

void Inserimento::ButtonTapped(const std::string& caption) {
    if (!platform::present(Valore_schermo)) return;
    if (caption == "." || (!caption.empty() && is_digit(caption.front()))) {
        character_key(caption);
    } else if (caption == root) {
        root_key();
    } else if (caption == "/") {
        fraction_key();
    } else if (caption == "+/-") {
        sign_key();
    } else if (caption == "→") {
        enter_key();
    } else if (caption == erase) {
        erase_key();
    }
}

void Inserimento::character_key(const std::string& caption) {
    bool& decimale = session().entry.decimale;
    std::string d = Valore_schermo->text();
    if (text::code_point_count(d) > length_limit) return;
    const bool point = caption == ".";
    if (point && (no_digits_yet(d) || ends_with_slash(d))) {
        // A part never begins with ".": the "0" stays even if the "." is refused below.
        d += "0";
        set_display(d);
    }
    if (point && decimale) return;
    if (caption == "0" && !decimale && lone_zero(d)) return;
    if (!point && !decimale && lone_zero(d)) {
        // The digit replaces the lone zero instead of following it.
        d.erase(d.rfind('0'));
    }
    d += caption;
    set_display(d);
    if (point) decimale = true;
}

void Inserimento::root_key() {
    const std::string d = Valore_schermo->text();
    // The root sign is accepted only before any digit, so it can follow nothing but a minus.
    if (d.empty() || d == "-") set_display(d + std::string(root));
}

void Inserimento::fraction_key() {
    const std::string d = Valore_schermo->text();
    if (no_digits_yet(d) || d == "0" || d == "-0" || has_fraction(d)) return;
    session().entry.decimale = false;
    set_display(d + "/");
}

void Inserimento::sign_key() {
    const std::string d = Valore_schermo->text();
    // The minus goes in front of everything, even a root: "√2" becomes "-√2", and a second tap
    // restores "√2".
    set_display(text::contains(d, "-") ? text::remove_all(d, "-") : "-" + d);
}

void Inserimento::enter_key() {
    const std::string d = Valore_schermo->text();
    if (no_digits_yet(d) || ends_with_slash(d) || zero_denominator(d)) return;
    if (std::string* slot = entry_slot(session().entry, session().selection.Tipo_valore)) *slot = d;
    Cancella_Inserimento();
    load_return_screen();
}

// The last character goes, and the point flag is as if it had never been
// typed: whether the part now being typed holds a ".". Every rule then
// holds for the next key as it would on that shorter display typed afresh.
void Inserimento::erase_key() {
    const std::string d(text::without_last_code_point(Valore_schermo->text()));
    const std::size_t slash = d.find('/');
    session().entry.decimale =
        d.find('.', slash == std::string::npos ? 0 : slash) != std::string::npos;
    set_display(d);
}

void Inserimento::Cancella_Inserimento() {
    session().entry.decimale = false;
    if (platform::present(Valore_schermo)) set_display("");
}

void Inserimento::Indietro_da_inserimento() {
    Cancella_Inserimento();
    load_return_screen();
}

void Inserimento::registra(platform::Registry& registry) {
    registry.add<Inserimento>("Inserimento")
        .label("Valore_schermo", &Inserimento::Valore_schermo)
        .label("Label", &Inserimento::Label)
        .operation("onTapped", &Inserimento::onTapped)
        .operation("Cancella_Inserimento", &Inserimento::Cancella_Inserimento)
        .operation("Indietro_da_inserimento", &Inserimento::Indietro_da_inserimento);
}

}  // namespace Orvanti::entry
