#include "core/entry/valori.hpp"

#include <string>

#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"

namespace Orvanti::entry {

namespace {
constexpr const char* x = "x";
}  // namespace

// Null for an unbound label, so callers test the result.
platform::Label* Valori::label_of(Position p) const {
    switch (p) {
        case a:
            return Valore_Esterno_sx;
        case d:
            return Valore_Esterno_dx;
        case b:
            return Valore_Interno_sx;
        case c:
            return Valore_Interno_dx;
    }
    return nullptr;
}

std::string& Valori::slot_of(Position p) const {
    EntryRecord& entry = session().entry;
    switch (p) {
        case a:
            return entry.Esterno_sx_str;
        case d:
            return entry.Esterno_dx_str;
        case b:
            return entry.Interno_sx_str;
        case c:
            break;
    }
    return entry.Interno_dx_str;
}

// A missing label counts as not showing x, whatever its entry slot holds.
bool Valori::shows_x(Position p) const {
    const platform::Label* l = label_of(p);
    return platform::present(l) && l->text() == x;
}

// The entry slot is written even when the label is null.
void Valori::write(Position p, const std::string& text) {
    if (platform::Label* l = label_of(p)) l->set_text(text);
    slot_of(p) = text;
}

void Valori::Apertura() {
    const std::string screen = ActiveScreenName();
    // A continued proportion keeps its x pair inside unless the user moved it out.
    EntryRecord& entry = session().entry;
    if (screen == navigation::screen_names::Risolutore_proporzioni_continue &&
        entry.Esterno_sx_str != x && entry.Esterno_dx_str != x) {
        entry.Interno_sx_str = x;
        entry.Interno_dx_str = x;
    }
    // The checker judges given values only. An x left over from a solver's
    // board could not be opened here (a slot showing "x" ignores its tap), and
    // a check would judge an unknown; its slot opens empty instead.
    if (screen == navigation::screen_names::Verificatore_proporzioni) {
        for (Position p : {a, d, b, c})
            if (slot_of(p) == x) slot_of(p).clear();
    }
    for (Position p : {a, d, b, c}) {
        const std::string& value = slot_of(p);
        platform::Label* l = label_of(p);
        if (!value.empty() && platform::present(l)) l->set_text(value);
    }
}

// From 4 : x = x : 9 the x pair moves outside, overwriting 4 and 9, and the inner slots are
// emptied.
void Valori::Pulsante_inverti_x() {
    const bool outside = shows_x(a) || shows_x(d);
    const Position to_first = outside ? b : a;
    const Position to_second = outside ? c : d;
    const Position from_first = outside ? a : b;
    const Position from_second = outside ? d : c;
    write(to_first, x);
    write(to_second, x);
    // The test spares a typed number: if a shows x and d shows 9, the 9 stays.
    if (shows_x(from_first)) write(from_first, "");
    if (shows_x(from_second)) write(from_second, "");
}

void Valori::Pulsante_posiziona_x() {
    if (Posiziona_x != nullptr) Posiziona_x->hide();
    if (Pulsanti_x != nullptr) Pulsanti_x->show();
}

// Any number at p is lost. The loop skips p, as it would otherwise erase the x just written;
// numbers elsewhere stay.
void Valori::place_single_x(Position p) {
    write(p, x);
    for (Position other : {a, d, b, c}) {
        if (other != p && shows_x(other)) write(other, "");
    }
    if (Posiziona_x != nullptr) Posiziona_x->show();
    if (Pulsanti_x != nullptr) Pulsanti_x->hide();
}

void Valori::Assegna_x_Esterno_sx() {
    place_single_x(a);
}
void Valori::Assegna_x_Esterno_dx() {
    place_single_x(d);
}
void Valori::Assegna_x_Interno_sx() {
    place_single_x(b);
}
void Valori::Assegna_x_Interno_dx() {
    place_single_x(c);
}

void Valori::registra(platform::Registry& registry) {
    registry.add<Valori>("Valori")
        .label("Valore_Esterno_sx", &Valori::Valore_Esterno_sx)
        .label("Valore_Esterno_dx", &Valori::Valore_Esterno_dx)
        .label("Valore_Interno_sx", &Valori::Valore_Interno_sx)
        .label("Valore_Interno_dx", &Valori::Valore_Interno_dx)
        .element("Posiziona_x", &Valori::Posiziona_x)
        .element("Pulsanti_x", &Valori::Pulsanti_x)
        .opening(&Valori::Apertura)
        .operation("Pulsante_inverti_x", &Valori::Pulsante_inverti_x)
        .operation("Pulsante_posiziona_x", &Valori::Pulsante_posiziona_x)
        .operation("Assegna_x_Esterno_sx", &Valori::Assegna_x_Esterno_sx)
        .operation("Assegna_x_Esterno_dx", &Valori::Assegna_x_Esterno_dx)
        .operation("Assegna_x_Interno_sx", &Valori::Assegna_x_Interno_sx)
        .operation("Assegna_x_Interno_dx", &Valori::Assegna_x_Interno_dx);
}

}  // namespace Orvanti::entry
