#include "core/arithmetic/operazioni_matematiche.hpp"

#include <cmath>
#include <string_view>

#include "core/numbers/float_gcd.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::Operazioni {

namespace {

using text::contains;
using text::remove_all;

constexpr std::string_view kRoot = "√";

struct Operand {
    std::string numerator;
    std::string denominator;
    std::string root;
    bool has_root = false;
};

bool has_index_mark(std::string_view t) {
    return contains(t, "²") || contains(t, "³") || contains(t, "⁴");
}

// Start of the last character: the last byte that does not continue a
// UTF-8 sequence, so a multi-byte mark moves whole.
std::size_t last_character_start(std::string_view t) {
    std::size_t i = t.size();
    while (i > 0 && (static_cast<unsigned char>(t[i - 1]) & 0xC0U) == 0x80U) --i;
    return i > 0 ? i - 1 : 0;
}

// Cuts the root part (and a whole-denominator bar) off `t`; true when the
// bar supplied the denominator.
bool split_root(std::string& t, Operand& op) {
    const std::size_t first_root = t.find(kRoot);
    const std::size_t slash = t.rfind('/');
    const std::size_t close = t.rfind(')');
    if (slash != std::string::npos && slash > first_root &&
        (close == std::string::npos || slash > close)) {
        t[slash] = '|';
    }
    bool bar_denominator = false;
    if (const std::size_t bar = t.find('|'); bar != std::string::npos) {
        op.denominator = t.substr(t.rfind('|') + 1);
        bar_denominator = true;
        t.erase(bar);
    }
    // A bar before the first root sign leaves no root sign in the text.
    if (const std::size_t root = t.find(kRoot); root != std::string::npos) {
        op.root = t.substr(root);
        t.erase(root);
    }
    if (has_index_mark(t)) {
        const std::size_t last = last_character_start(t);
        op.root.insert(0, t, last);
        t.erase(last);
    }
    return bar_denominator;
}

Operand decompose(const std::string& term) {
    std::string t = remove_all(remove_all(term, " "), "+");
    Operand op;
    bool bar_denominator = false;
    if (contains(t, kRoot)) {
        op.has_root = true;
        bar_denominator = split_root(t, op);
    }
    t = remove_all(remove_all(t, "("), ")");
    const std::size_t slash = t.find('/');
    if (slash != std::string::npos && !bar_denominator) {
        op.numerator = t.substr(0, slash);
        op.denominator = t.substr(slash + 1);
    } else {
        op.numerator = t;
        if (!bar_denominator) op.denominator = "1";
    }
    if (op.numerator.empty()) op.numerator = op.has_root ? "1" : "0";
    if (op.numerator == "-" && op.has_root) op.numerator = "-1";
    return op;
}

}  // namespace

void Operazioni_matematiche::Sistema_bool() {
    Radice = false;
    Radice1 = false;
    Radice2 = false;
    Numeratore1.clear();
    Numeratore2.clear();
    Denominatore1.clear();
    Denominatore2.clear();
    Radice_interna1.clear();
    Radice_interna2.clear();
}

void Operazioni_matematiche::Sistema_valori(const std::string& Primo, const std::string& Secondo) {
    Sistema_bool();
    Operand first = decompose(Primo);
    Operand second = decompose(Secondo);
    Radice1 = first.has_root;
    Radice2 = second.has_root;
    Radice = Radice1 || Radice2;
    Numeratore1 = std::move(first.numerator);
    Denominatore1 = std::move(first.denominator);
    Radice_interna1 = std::move(first.root);
    Numeratore2 = std::move(second.numerator);
    Denominatore2 = std::move(second.denominator);
    Radice_interna2 = std::move(second.root);
}

double Operazioni_matematiche::Creo_decimale_da_stringa(const std::string& Valore) {
    Sistema_valori(Valore, "");
    const double quotient = ParseNumber(Numeratore1) / ParseNumber(Denominatore1);
    if (!Radice1) return quotient;
    const std::string radicand =
        remove_all(remove_all(remove_all(Radice_interna1, kRoot), "("), ")");
    return quotient * std::sqrt(ParseNumber(radicand));
}

void Operazioni_matematiche::RiduciMinimiTermini_2_valori() {
    double& numerator = Vettore[0];
    double& denominator = Vettore[1];
    // A fraction, an infinity or a NaN has no whole divisor: the pair stays.
    if (!is_whole(numerator) || !is_whole(denominator)) return;
    const double g = float_gcd(numerator, denominator);
    if (g <= 1.0) return;
    numerator /= g;
    denominator /= g;
}

std::string Operazioni_matematiche::RiduciMinimiTerminiFrazione(const std::string& Uno) {
    const std::string numerator_text =
        remove_all(Operazioni_estetica::Ottieni_numeratore(Uno), " ");
    std::string denominator_text = remove_all(Operazioni_estetica::Ottieni_denominatore(Uno), " ");
    if (denominator_text.empty()) denominator_text = "1";
    const double d = ParseNumber(denominator_text);
    if (d > 0) {
        Vettore = {ParseNumber(numerator_text), d};
    } else if (d < 0) {
        Vettore = {-ParseNumber(numerator_text), -d};
    } else {
        throw NumberFormatError("zero denominator: \"" + Uno + "\"");
    }
    RiduciMinimiTermini_2_valori();
    const std::string numerator = FormatNumber(Vettore[0]);
    std::string a = text::replace_all(numerator, "-", "- ");
    if (numerator == "0") return a;
    const std::string denominator = FormatNumber(Vettore[1]);
    return denominator == "1" ? a : a + "/" + denominator;
}

std::string Operazioni_matematiche::Coefficiente(double numeratore, double denominatore) {
    const double k = numeratore / denominatore;
    if (k == -1.0) return "- ";
    if (k == 1.0) return "";
    std::string reduced =
        RiduciMinimiTerminiFrazione(FormatNumber(numeratore) + "/" + FormatNumber(denominatore));
    return contains(reduced, "/") ? "(" + reduced + ")" : reduced;
}

std::string Operazioni_matematiche::Moltiplicazione(const std::string& Valore1,
                                                    const std::string& Valore2) {
    Sistema_valori(Valore1, Valore2);
    if (Radice && (Radice1 || !Radice2)) return "Errore_moltiplicazione";
    const double n1 = ParseNumber(Numeratore1);
    const double d1 = ParseNumber(Denominatore1);
    const double n2 = ParseNumber(Numeratore2);
    const double d2 = ParseNumber(Denominatore2);
    if (Radice) return Coefficiente(n1 * n2, d1 * d2) + Radice_interna2;
    return RiduciMinimiTerminiFrazione(FormatNumber(n1 * n2) + "/" + FormatNumber(d1 * d2));
}

std::string Operazioni_matematiche::Divisione(const std::string& Valore1,
                                              const std::string& Valore2) {
    Sistema_valori(Valore1, Valore2);
    if (Radice && (!Radice1 || Radice2)) return "Errore_divisione";
    const double n1 = ParseNumber(Numeratore1);
    const double d1 = ParseNumber(Denominatore1);
    const double n2 = ParseNumber(Numeratore2);
    const double d2 = ParseNumber(Denominatore2);
    if (Radice) return Coefficiente(n1 * d2, d1 * n2) + Radice_interna1;
    return RiduciMinimiTerminiFrazione(FormatNumber(n1 * d2) + "/" + FormatNumber(d1 * n2));
}

}  // namespace Orvanti::Operazioni
