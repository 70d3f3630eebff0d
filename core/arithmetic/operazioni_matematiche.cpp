#include "core/arithmetic/operazioni_matematiche.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/numbers/float_gcd.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::Operazioni {

namespace {

using text::contains;
using text::remove_all;

constexpr std::string_view kRoot = "√";

// One term in pieces, still as text. root keeps its sign, any index mark in front of it and the
// brackets of the radicand.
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
    // Continuation bytes have the form 10xxxxxx and are stepped over. In "2³" the mark takes bytes
    // 1 and 2; byte 2 is a continuation, byte 1 is not, so 1 is returned. An empty text gives 0.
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
    // A slash divides the whole term only if it stands after the first root sign and outside the
    // brackets. "5√3/2" becomes "5√3|2", with denominator 2, but the slash in "√(3/4)" belongs to
    // the radicand and in "(3/2)√5" to the coefficient, so both stay.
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
        // Everything from the first root sign on is the root part, so further signs inside it stay
        // together.
        op.root = t.substr(root);
        t.erase(root);
    }
    if (has_index_mark(t)) {
        const std::size_t last = last_character_start(t);
        // The index mark is written before the root sign, so the cut above leaves it at the end of
        // the coefficient. "2³√5" is first cut into "2³" and "√5", and moving the mark gives "2"
        // and "³√5".
        op.root.insert(0, t, last);
        t.erase(last);
    }
    return bar_denominator;
}

// A set of single-byte characters. A text is held against it in one pass:
// std::string's find_first_of asks the set for each character in turn.
class ByteSet {
  public:
    constexpr explicit ByteSet(std::string_view chars) {
        for (const char c : chars) members_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool holds(char c) const { return members_[static_cast<unsigned char>(c)]; }
    bool meets(std::string_view s) const {
        return std::any_of(s.begin(), s.end(), [this](char c) { return holds(c); });
    }
    // `s` without any of the set's characters.
    std::string removed_from(std::string_view s) const {
        std::string out;
        out.reserve(s.size());
        for (const char c : s) {
            if (!holds(c)) out += c;
        }
        return out;
    }

  private:
    std::array<bool, 256> members_{};
};

constexpr ByteSet kDropped(" +");
constexpr ByteSet kParentheses("()");
constexpr ByteSet kNotPlain(" +()");
constexpr ByteSet kNotSimpleSides(" |");

// A term without spaces, signs "+", parentheses or a root: one split at the
// first "/", as the general decomposition below makes of it.
bool plain_term(const std::string& term) {
    return !kNotPlain.meets(term) && !contains(term, kRoot);
}

Operand decompose_plain(const std::string& term) {
    Operand op;
    const std::size_t slash = term.find('/');
    if (slash != std::string::npos) {
        op.numerator.assign(term, 0, slash);
        op.denominator.assign(term, slash + 1);
    } else {
        op.numerator = term;
        op.denominator = "1";
    }
    if (op.numerator.empty()) op.numerator = "0";
    return op;
}

Operand decompose(const std::string& term) {
    if (plain_term(term)) return decompose_plain(term);
    std::string t = kDropped.removed_from(term);
    Operand op;
    bool bar_denominator = false;
    if (contains(t, kRoot)) {
        op.has_root = true;
        bar_denominator = split_root(t, op);
    }
    if (kParentheses.meets(t)) t = kParentheses.removed_from(t);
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

// Only splits the texts; numbers are read later by each operation. The static fields are cleared
// before the arguments are read, so none of those fields may be passed in as an argument.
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

// Reads its own decomposition: a value converted leaves the scratch record
// to the operations, which each fill it before they read it.
double Operazioni_matematiche::Creo_decimale_da_stringa(const std::string& Valore) {
    const Operand op = decompose(Valore);
    const double quotient = ParseNumber(op.numerator) / ParseNumber(op.denominator);
    if (!op.has_root) return quotient;
    const std::string radicand = remove_all(remove_all(remove_all(op.root, kRoot), "("), ")");
    return quotient * std::sqrt(ParseNumber(radicand));
}

// Reduces the pair in Vettore in place, so the caller fills it first and reads it again
// afterwards.
void Operazioni_matematiche::RiduciMinimiTermini_2_valori() {
    double& numerator = Vettore[0];
    double& denominator = Vettore[1];
    // A fraction, an infinity or a NaN has no whole divisor: the pair stays.
    if (!is_whole(numerator) || !is_whole(denominator)) return;
    const double g = float_gcd(numerator, denominator);
    // Dividing by 1 changes nothing, and the test also keeps a divisor of 0 away from the
    // divisions below.
    if (g <= 1.0) return;
    numerator /= g;
    denominator /= g;
}

namespace {

// The reduced pair as a term: "n/d", or "n" alone for a denominator of one
// or a numerator of zero, with every minus spaced.
std::string fraction_text(double numerator, double denominator) {
    std::string text = FormatNumber(numerator);
    if (text == "0") return text;
    if (contains(text, "-")) text = text::replace_all(text, "-", "- ");
    const std::string below = FormatNumber(denominator);
    if (below != "1") text.append("/").append(below);
    return text;
}

}  // namespace

// The denominator's sign moves to the numerator before the reduction.
void Operazioni_matematiche::Riduci_coppia(double numeratore, double denominatore,
                                           const std::string& termine) {
    if (denominatore > 0) {
        Vettore = {numeratore, denominatore};
    } else if (denominatore < 0) {
        Vettore = {-numeratore, -denominatore};
    } else {
        throw NumberFormatError("zero denominator: \"" + termine + "\"");
    }
    RiduciMinimiTermini_2_valori();
}

namespace {

// The two sides of a term as its three-line split takes them, spaces
// dropped. A term without spaces, "|" or a root splits at its first "/".
std::pair<std::string, std::string> sides_of(const std::string& term) {
    if (!kNotSimpleSides.meets(term) && !contains(term, kRoot)) {
        const std::size_t slash = term.find('/');
        if (slash == std::string::npos) return {term, std::string()};
        return {term.substr(0, slash), term.substr(slash + 1)};
    }
    const FractionLines lines = Operazioni_estetica::split_fraction(term);
    return {remove_all(lines.numerator, " "), remove_all(lines.denominator, " ")};
}

}  // namespace

std::string Operazioni_matematiche::RiduciMinimiTerminiFrazione(const std::string& Uno) {
    auto [numerator_text, denominator_text] = sides_of(Uno);
    if (denominator_text.empty()) denominator_text = "1";
    const double d = ParseNumber(denominator_text);
    // The numerator is read only for a denominator that can take it.
    Riduci_coppia(d > 0 || d < 0 ? ParseNumber(numerator_text) : 0.0, d, Uno);
    return fraction_text(Vettore[0], Vettore[1]);
}

void Operazioni_matematiche::Riduci_valori_scritti(double numeratore, double denominatore) {
    const double d = FormattedValue(denominatore);
    // The term is written out only to name it when it fails.
    const std::string termine = d > 0 || d < 0
                                    ? std::string()
                                    : FormatNumber(numeratore) + "/" + FormatNumber(denominatore);
    Riduci_coppia(FormattedValue(numeratore), d, termine);
}

std::string Operazioni_matematiche::Riduci_frazione_di(double numeratore, double denominatore) {
    Riduci_valori_scritti(numeratore, denominatore);
    return fraction_text(Vettore[0], Vettore[1]);
}

std::string Operazioni_matematiche::Coefficiente(double numeratore, double denominatore) {
    const double k = numeratore / denominatore;
    if (k == -1.0) return "- ";
    if (k == 1.0) return "";
    std::string reduced = Riduci_frazione_di(numeratore, denominatore);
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
    return Riduci_frazione_di(n1 * n2, d1 * d2);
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
    return Riduci_frazione_di(n1 * d2, d1 * n2);
}

std::string Operazioni_matematiche::Prodotto_diviso(const std::string& Valore1,
                                                    const std::string& Valore2,
                                                    const std::string& Divisore) {
    Sistema_valori(Valore1, Valore2);
    const Operand divisor = decompose(Divisore);
    // A root makes the product a text of its own (or an error text): the
    // two operations take it as they are.
    if (Radice || divisor.has_root) return Divisione(Moltiplicazione(Valore1, Valore2), Divisore);
    const double n1 = ParseNumber(Numeratore1);
    const double d1 = ParseNumber(Denominatore1);
    const double n2 = ParseNumber(Numeratore2);
    const double d2 = ParseNumber(Denominatore2);
    Riduci_valori_scritti(n1 * n2, d1 * d2);
    // The product as the division would read its text back: "0" has no
    // denominator, and one written as "1" is left out.
    const double numerator = FormattedValue(Vettore[0]);
    const double denominator = numerator == 0 ? 1.0 : FormattedValue(Vettore[1]);
    const double divisor_numerator = ParseNumber(divisor.numerator);
    const double divisor_denominator = ParseNumber(divisor.denominator);
    return Riduci_frazione_di(numerator * divisor_denominator, denominator * divisor_numerator);
}

}  // namespace Orvanti::Operazioni
