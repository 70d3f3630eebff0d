#include "core/results/start_passaggi.hpp"

#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/results/source_record.hpp"

namespace Orvanti::results {

using platform::set_text;
using platform::text_of;

namespace {

// Inside a formula the runs of spaces stay below six, the gap at which the typesetter would split
// the line into separate formulas. step_indent is wider, but stands at the start of a line, where
// the typesetter trims it.
constexpr const char* formula_head = "x    =    ";
constexpr const char* root_head = "x    =    √( ";
constexpr const char* root_tail = " )";
constexpr const char* step_indent = "            ";
constexpr const char* times = "  ∙  ";

std::string translated(const char* text, const platform::Platform& preferences) {
    return Traduttore::Traduttore_script::Traduzione(text, preferences);
}

}  // namespace

void Start_Passaggi::Apertura() {
    const solving::ResultRecord& record = source_record(session());
    set_text(Proporzione, record.Proporzione);
    if (record.decimale_totale) {
        x1_numeratore.clear();
        x1_centrale = record.Risultato_x1_decimale;
        x1_denominatore.clear();
    } else {
        x1_numeratore = record.x1_numeratore;
        x1_centrale = record.x1_centrale;
        x1_denominatore = record.x1_denominatore;
    }
    if (source_is_classic(session())) {
        classic_formula(record);
    } else {
        continued_formula(record);
    }
    set_text(Commento_2, translated("Ottieni la soluzione", platform()));
    set_text(Numeratore_2, x1_numeratore);
    set_text(Centrale_2, x1_centrale);
    set_text(Denominatore_2, x1_denominatore);
}

void Start_Passaggi::classic_formula(const solving::ResultRecord& r) {
    const std::string& a = r.Esterno_sx_str;
    const std::string& b = r.Interno_sx_str;
    const std::string& c = r.Interno_dx_str;
    const std::string& d = r.Esterno_dx_str;
    if (a == "x" || d == "x") {
        set_text(
            Commento_1,
            translated("Moltiplica i valori interni e dividi per il valore esterno", platform()));
    } else if (b == "x" || c == "x") {
        set_text(
            Commento_1,
            translated("Moltiplica i valori esterni e dividi per il valore interno", platform()));
    }
    set_text(Centrale_1, formula_head);
    if (b == "x") {
        product_over(a, d, c);
    } else if (c == "x") {
        product_over(a, d, b);
    } else if (a == "x") {
        product_over(b, c, d);
    } else if (d == "x") {
        product_over(b, c, a);
    }
    // The bar is as long as the longer line (by Ottieni_centrale's rule) and
    // two more, for the wider spacing of these lines.
    const std::string bar = Operazioni::Operazioni_estetica::Ottieni_centrale(
        text_of(Numeratore_1) + "|" + text_of(Denominatore_1));
    set_text(Centrale_1, text_of(Centrale_1) + bar + "──");
}

void Start_Passaggi::product_over(const std::string& f1, const std::string& f2,
                                  const std::string& divisor) {
    set_text(Numeratore_1, step_indent + f1 + times + f2);
    set_text(Denominatore_1, step_indent + divisor);
}

void Start_Passaggi::continued_formula(const solving::ResultRecord& r) {
    if (r.Esterno_sx_str == "x" && r.Esterno_dx_str == "x") {
        root_of_product(translated("Moltiplica i valori interni e ponili sotto radice", platform()),
                        r.Interno_sx_str, r.Interno_dx_str);
    } else if (r.Interno_sx_str == "x" && r.Interno_dx_str == "x") {
        root_of_product(translated("Moltiplica i valori esterni e ponili sotto radice", platform()),
                        r.Esterno_sx_str, r.Esterno_dx_str);
    }
}

void Start_Passaggi::root_of_product(const std::string& commento, const std::string& f1,
                                     const std::string& f2) {
    set_text(Commento_1, commento);
    // A root needs no built-up fraction. With both outer lines empty, the typesetter reads the
    // central line alone.
    set_text(Numeratore_1, "");
    set_text(Centrale_1, root_head + f1 + times + f2 + root_tail);
    set_text(Denominatore_1, "");
}

void Start_Passaggi::registra(platform::Registry& registry) {
    registry.add<Start_Passaggi>("Start_Passaggi")
        .label("Proporzione", &Start_Passaggi::Proporzione)
        .label("Commento_1", &Start_Passaggi::Commento_1)
        .label("Numeratore_1", &Start_Passaggi::Numeratore_1)
        .label("Centrale_1", &Start_Passaggi::Centrale_1)
        .label("Denominatore_1", &Start_Passaggi::Denominatore_1)
        .label("Commento_2", &Start_Passaggi::Commento_2)
        .label("Numeratore_2", &Start_Passaggi::Numeratore_2)
        .label("Centrale_2", &Start_Passaggi::Centrale_2)
        .label("Denominatore_2", &Start_Passaggi::Denominatore_2)
        .opening(&Start_Passaggi::Apertura);
}

}  // namespace Orvanti::results
