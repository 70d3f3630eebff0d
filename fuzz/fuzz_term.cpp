// Every public term operation and every presentation operation on arbitrary
// bytes: each returns a text or raises the number-format error, promptly.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::FormatNumber;
using Orvanti::Operazioni::ParseNumber;
using E = Orvanti::Operazioni::Operazioni_estetica;
using Text = std::string;

// Gives every operation the same two-text signature, so that one call site can run them all. Those
// that need one operand ignore the second, and results are discarded: only the time taken and the
// kind of exception count.
struct Operation {
    const char* name;
    std::function<void(const Text&, const Text&)> run;
};

// Reads up to eight leading bytes as the raw representation of a double, which also reaches values
// no decimal text would give: eight 0xFF bytes are a NaN. Missing bytes stay zero, so an empty
// text gives 0.
double bytes_to_double(const Text& s) {
    double d = 0;
    std::memcpy(&d, s.data(), s.size() < sizeof d ? s.size() : sizeof d);
    return d;
}

// Built on the first call and kept for the process. The position in the list is the selector, so
// adding, removing or moving an entry changes which operation a saved input runs.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"Moltiplicazione", [](const Text& a, const Text& b) { (void)M::Moltiplicazione(a, b); }},
        {"Divisione", [](const Text& a, const Text& b) { (void)M::Divisione(a, b); }},
        {"Somma", [](const Text& a, const Text& b) { (void)M::Somma(a, b); }},
        {"Sottrazione", [](const Text& a, const Text& b) { (void)M::Sottrazione(a, b); }},
        {"Radice_quadrata", [](const Text& a, const Text&) { (void)M::Radice_quadrata(a); }},
        {"Radice_cubica", [](const Text& a, const Text&) { (void)M::Radice_cubica(a); }},
        {"Radice_quarta", [](const Text& a, const Text&) { (void)M::Radice_quarta(a); }},
        {"Elevazione_al_quadrato",
         [](const Text& a, const Text&) { (void)M::Elevazione_al_quadrato(a); }},
        {"Elevazione_al_cubo", [](const Text& a, const Text&) { (void)M::Elevazione_al_cubo(a); }},
        {"Creo_decimale_da_stringa",
         [](const Text& a, const Text&) { (void)M::Creo_decimale_da_stringa(a); }},
        {"ParseNumber", [](const Text& a, const Text&) { (void)ParseNumber(a); }},
        {"FormatNumber",
         [](const Text& a, const Text&) { (void)FormatNumber(bytes_to_double(a)); }},
        {"Radice_cubica_double_di",
         [](const Text& a, const Text&) { (void)M::Radice_cubica_double_di(bytes_to_double(a)); }},
        {"Ottieni_numeratore", [](const Text& a, const Text&) { (void)E::Ottieni_numeratore(a); }},
        {"Ottieni_centrale", [](const Text& a, const Text&) { (void)E::Ottieni_centrale(a); }},
        {"Ottieni_denominatore",
         [](const Text& a, const Text&) { (void)E::Ottieni_denominatore(a); }},
        {"Sistema_il_segno", [](const Text& a, const Text&) { (void)E::Sistema_il_segno(a); }},
        {"Arrotonda", [](const Text& a, const Text&) { (void)E::Arrotonda(a); }},
        {"Sistema_valore_passaggi",
         [](const Text& a, const Text& b) {
             (void)E::Sistema_valore_passaggi(a, b, !a.empty() && (a[0] & 1));
         }},
    };
    return ops;
}

}  // namespace

// The first byte selects the operation and the rest is split at the first 0x00, so the bytes 02
// '3' 00 '4' run Somma on "3" and "4". Later zero bytes stay in the second operand.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& ops = operations();
    const Operation& op = ops[data[0] % ops.size()];
    const auto parts = Orvanti::fuzz::split_operands(data + 1, size - 1, 2);
    const Text a = parts[0];
    // The splitter returns at least one part, but a second only if a separator was present.
    const Text b = parts.size() > 1 ? parts[1] : Text();
    // The catch sits inside the timed call, so raising the expected error is measured like a
    // normal return, while an exception of another type still escapes and ends the run. The call
    // may run up to three times, on the same unchanged operands.
    Orvanti::fuzz::within_time_limit(op.name, [&] {
        try {
            op.run(a, b);
        } catch (const NumberFormatError&) {
            // the one error the library may raise
        }
    });
    return 0;
}
