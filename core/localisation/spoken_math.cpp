#include "core/localisation/spoken_math.hpp"

#include <cstddef>

#include "core/localisation/app_words.hpp"
#include "core/localisation/languages.hpp"
#include "core/presentation/typesetter.hpp"

namespace Orvanti::localisation {

using presentation::MathKind;
using presentation::MathNode;
using presentation::typeset;

namespace {

class Speaker {
  public:
    explicit Speaker(std::string_view lingua) : lingua_(lingua) {}

    std::string operator()(const MathNode& n) const {
        switch (n.kind) {
            case MathKind::Number:
                return number(n.text);
            case MathKind::Identifier:
            case MathKind::Text:
                return n.text;
            case MathKind::Sign:
                return word(n.text == "+" ? "più" : "meno") + " " + (*this)(n.children.front());
            case MathKind::Fraction:
                return fraction(n);
            case MathKind::Radical:
                return radical(n);
            case MathKind::Product:
                return joined(n, " " + word("per") + " ");
            case MathKind::Power:
                return (*this)(n.children[0]) + " " + word("alla") + " " + (*this)(n.children[1]);
            case MathKind::Relation:
                return relation(n);
            case MathKind::Row:
                return row(n);
            case MathKind::Lines:
                break;
        }
        return joined(n, ". ");
    }

  private:
    std::string word(std::string_view key) const { return localisation::app_text(key, lingua_); }

    // "3.6" with the decimal sign of the language; the digit grouping "," is
    // not spoken. (A number in exponent form comes as digits times a power
    // of ten.)
    std::string number(std::string_view text) const {
        if (text == "Infinity") return word("infinito");
        if (text == "NaN") return word("non è un numero");
        std::string out;
        for (const char c : text) {
            if (c == ',') continue;
            if (c == '.') {
                out += word(",");
            } else {
                out += c;
            }
        }
        const std::string point = word(",");
        if (out.starts_with(point)) out.insert(0, "0");
        if (out.ends_with(point)) out.resize(out.size() - point.size());
        return out;
    }

    // A sign does not add a term: -3 is still an atom, while a product or a radical is not.
    static bool is_atom(const MathNode& n) {
        if (n.kind == MathKind::Sign) return is_atom(n.children.front());
        return n.kind == MathKind::Number || n.kind == MathKind::Identifier;
    }

    // "18 over 5"; a numerator of more than one term is closed by a pause
    // and "all over", so that "3/4 ∙ 5" over "√2" is not heard as 3 over 4 · 5/√2.
    std::string fraction(const MathNode& n) const {
        // In Italian, 18 over 5 gives "18 fratto 5". The longer form starts with its own comma, so
        // only the single-term form needs a space before it.
        const std::string over =
            is_atom(n.children[0]) ? word("fratto") : ", " + word("tutto fratto");
        return (*this)(n.children[0]) + (is_atom(n.children[0]) ? " " : "") + over + " " +
               (*this)(n.children[1]);
    }

    std::string radical(const MathNode& n) const {
        const char* root = n.index == 3   ? "la radice cubica di"
                           : n.index == 4 ? "la radice quarta di"
                                          : "la radice quadrata di";
        std::string out;
        // A coefficient is spoken first, as a factor: 2√2 gives "2 per la radice quadrata di 2" in
        // Italian.
        if (const MathNode* c = coefficient_of(n)) out = (*this)(*c) + " " + word("per") + " ";
        return out + word(root) + " " + (*this)(radicand_of(n));
    }

    // a : b = c : d is read as a proportion ("a is to b as c is to d"); any
    // other "=" as "equals".
    std::string relation(const MathNode& n) const {
        std::string out = (*this)(n.children.front());
        const std::size_t ops = n.operators.size();
        for (std::size_t i = 0; i < ops; ++i) {
            const std::string& op = n.operators[i];
            const bool between_ratios = op == "=" && i > 0 && n.operators[i - 1] == ":" &&
                                        i + 1 < ops && n.operators[i + 1] == ":";
            out += " " + word(op == ":"        ? "sta a"
                              : op == "≠"      ? "non è uguale a"
                              : op == "≈"      ? "è circa uguale a"
                              : op == "→"      ? "quindi"
                              : between_ratios ? "come"
                                               : "è uguale a");
            if (!is_empty(n.children[i + 1])) out += " " + (*this)(n.children[i + 1]);
        }
        return out;
    }

    // Formulas of a row are parted by a pause; words beside a formula are
    // read on with it ("also x equals minus 6 satisfies it").
    std::string row(const MathNode& n) const {
        std::string out;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            if (i > 0) {
                const bool words = n.children[i - 1].kind == MathKind::Text ||
                                   n.children[i].kind == MathKind::Text;
                out += words ? " " : "; ";
            }
            out += (*this)(n.children[i]);
        }
        return out;
    }

    std::string joined(const MathNode& n, const std::string& between) const {
        std::string out;
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            if (i > 0) out += between;
            out += (*this)(n.children[i]);
        }
        return out;
    }

    std::string_view lingua_;
};

// Searching resumes after the inserted text, so a replacement that contains `from` is not matched
// again. `from` must not be empty, since an empty text matches at every position and the loop
// would not end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

std::string spoken(const presentation::MathNode& node, std::string_view lingua) {
    std::string out = Speaker(lingua)(node);
    // Italian joins "a" and "di" with the article that follows: "è uguale
    // alla radice quadrata di 2", "la radice quadrata della radice ...".
    const Language* language = find_language(lingua);
    // An unknown language counts as Italian here too. The spaces around each pattern keep it to
    // whole words: "è uguale a la radice" becomes "è uguale alla radice".
    if (language == nullptr || language->dictionary == nullptr) {
        replace_all(out, " a la ", " alla ");
        replace_all(out, " di la ", " della ");
    }
    return out;
}

std::string slot_name(std::string_view letter, std::string_view shown, std::string_view lingua) {
    const MathNode value = typeset(shown);
    // The letter is compared with the raw text, so only an exact match counts: in slot a, "a"
    // matches and "2a" does not.
    const bool empty = is_empty(value) || shown == letter;
    return std::string(letter) + ": " +
           (empty ? localisation::app_text("vuoto", lingua) : spoken(value, lingua));
}

}  // namespace Orvanti::localisation
