#include "core/presentation/typesetter.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvanti::presentation {

namespace {

enum class Tok {
    Number,
    Identifier,
    Minus,
    Plus,
    Slash,
    WholeBar,
    Root,
    Open,
    Close,
    Times,
    Relation,
    // A raised exponent ("⁻⁷"); `text` holds it in plain digits ("-7").
    Superscript
};

// index counts only for Root tokens (3 for "³√"), whose text stays empty; for a Relation the text
// is kept, because the tree stores the sign as written.
struct Token {
    Tok kind;
    std::string text;
    int index = 0;
};

// Raised inside the reading of one formula that is not written in the
// notation; the formula is then kept as text.
struct NotMaths {};

// These signs take several bytes in UTF-8, so the scanning code steps by their size(), not by one.
constexpr std::string_view root_sign = "√";
constexpr std::string_view bar_dash = "─";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Digits with at most one "." and "," only between digits (digit grouping),
// then an exponent ("E-05") when digits come before it.
std::size_t number_end(std::string_view s, std::size_t at) {
    std::size_t i = at;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && i > at && is_digit(s[i - 1]) && i + 1 < s.size() &&
                   is_digit(s[i + 1])) {
            continue;
        } else {
            break;
        }
    }
    if (!digits) throw NotMaths{};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        // The arithmetic's sign spacing may have put a space after the
        // exponent's sign ("1E- 05"): it is still one number.
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j > i + 1 && j + 1 < s.size() && s[j] == ' ' && is_digit(s[j + 1])) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The raised characters: digits and signs of an exponent, and the index
// marks "²", "³", "⁴" where one stands alone right before "√".
struct Raised {
    std::string_view text;
    char plain;
};
constexpr Raised raised[] = {{"⁰", '0'}, {"¹", '1'}, {"²", '2'}, {"³", '3'},
                             {"⁴", '4'}, {"⁵", '5'}, {"⁶", '6'}, {"⁷", '7'},
                             {"⁸", '8'}, {"⁹", '9'}, {"⁻", '-'}, {"⁺", '+'}};

const Raised* raised_at(std::string_view s) {
    for (const Raised& r : raised)
        if (s.starts_with(r.text)) return &r;
    return nullptr;
}

// A run of raised characters at the start of `s`: an index mark before a
// root, or an exponent (an optional sign, then digits).
Token raised_token(std::string_view s, std::size_t& length) {
    std::string plain;
    length = 0;
    while (const Raised* r = raised_at(s.substr(length))) {
        plain += r->plain;
        length += r->text.size();
    }
    if (s.substr(length).starts_with(root_sign)) {
        if (plain != "2" && plain != "3" && plain != "4") throw NotMaths{};
        length += root_sign.size();
        return {Tok::Root, "", plain[0] - '0'};
    }
    const std::size_t digits = plain.front() == '-' || plain.front() == '+' ? 1 : 0;
    if (plain.size() == digits || plain.find_first_of("+-", digits) != std::string::npos)
        throw NotMaths{};
    return {Tok::Superscript, plain};
}

std::vector<Token> tokens_of(std::string_view s) {
    struct Symbol {
        std::string_view text;
        Tok kind;
    };
    static constexpr Symbol symbols[] = {
        {"-", Tok::Minus},    {"−", Tok::Minus}, {"+", Tok::Plus},     {"/", Tok::Slash},
        {"|", Tok::WholeBar}, {"(", Tok::Open},  {")", Tok::Close},    {"∙", Tok::Times},
        {"·", Tok::Times},    {"⋅", Tok::Times}, {"=", Tok::Relation}, {":", Tok::Relation},
        {"≠", Tok::Relation},
    };
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::string_view rest = s.substr(i);
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        if (is_digit(s[i]) || s[i] == '.') {
            const std::size_t end = number_end(s, i);
            out.push_back({Tok::Number, std::string(s.substr(i, end - i))});
            i = end;
            continue;
        }
        if (is_letter(s[i])) {
            std::size_t end = i;
            while (end < s.size() && is_letter(s[end])) ++end;
            const std::string word(s.substr(i, end - i));
            if (word == "Infinity" || word == "NaN") {
                out.push_back({Tok::Number, word});
            } else if (word.size() == 1) {
                out.push_back({Tok::Identifier, word});
            } else {
                throw NotMaths{};
            }
            i = end;
            continue;
        }
        if (raised_at(rest) != nullptr) {
            std::size_t length = 0;
            out.push_back(raised_token(rest, length));
            i += length;
            continue;
        }
        if (rest.starts_with(root_sign)) {
            out.push_back({Tok::Root, "", 2});
            i += root_sign.size();
            continue;
        }
        bool known = false;
        for (const Symbol& sym : symbols) {
            if (rest.starts_with(sym.text)) {
                out.push_back({sym.kind, std::string(sym.text)});
                i += sym.text.size();
                known = true;
                break;
            }
        }
        if (!known) throw NotMaths{};
    }
    return out;
}

MathNode leaf(MathKind kind, std::string text) {
    MathNode n;
    n.kind = kind;
    n.text = std::move(text);
    return n;
}

MathNode branch(MathKind kind, std::vector<MathNode> children) {
    MathNode n;
    n.kind = kind;
    n.children = std::move(children);
    return n;
}

MathNode signed_node(std::string text, MathNode operand) {
    MathNode n = branch(MathKind::Sign, {std::move(operand)});
    n.text = std::move(text);
    return n;
}

// A number in exponent form and the same written out: 2.76699 · 10⁻⁷.
bool is_scientific(const MathNode& n) {
    return n.kind == MathKind::Product && n.children.size() == 2 &&
           n.children[0].kind == MathKind::Number && n.children[1].kind == MathKind::Power &&
           n.children[1].children[0] == leaf(MathKind::Number, "10");
}

// A sign before a number in exponent form signs its digits: −2.76699 · 10⁻⁷,
// as it is written, not −(2.76699 · 10⁻⁷).
MathNode sign(const Token& t, MathNode operand) {
    std::string text = t.kind == Tok::Minus ? "−" : "+";
    if (!is_scientific(operand)) return signed_node(std::move(text), std::move(operand));
    operand.children[0] = signed_node(std::move(text), std::move(operand.children[0]));
    return operand;
}

// The raised exponent "-7" as maths.
MathNode exponent_of(std::string_view plain) {
    if (plain.starts_with('-') || plain.starts_with('+')) {
        return signed_node(plain.front() == '-' ? "−" : "+",
                           leaf(MathKind::Number, std::string(plain.substr(1))));
    }
    return leaf(MathKind::Number, std::string(plain));
}

MathNode power(MathNode base, std::string_view exponent) {
    return branch(MathKind::Power, {std::move(base), exponent_of(exponent)});
}

// A number as written; one in exponent form ("2.76699E-07", "1E+16") as
// its digits times a power of ten, the exponent without its "+" and its
// leading zeros.
MathNode number(const std::string& text) {
    const std::size_t e = text.find_first_of("Ee");
    if (e == std::string::npos) return leaf(MathKind::Number, text);
    std::string_view exponent = std::string_view(text).substr(e + 1);
    std::string sign;
    if (exponent.starts_with('-')) sign = "-";
    if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
    if (exponent.starts_with(' ')) exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
    return branch(MathKind::Product,
                  {leaf(MathKind::Number, text.substr(0, e)),
                   power(leaf(MathKind::Number, "10"), sign + std::string(exponent))});
}

// A fraction with a minus in one of its parts is the negative of the
// fraction, and is written so: the minus before the bar, −18/5.
MathNode over(MathNode numerator, MathNode denominator) {
    // One minus, before a part that has no sign of its own.
    const auto negative = [](const MathNode& n) {
        return n.kind == MathKind::Sign && n.text == "−" &&
               n.children.front().kind != MathKind::Sign;
    };
    const bool top = negative(numerator);
    if (top == negative(denominator))
        return branch(MathKind::Fraction, {std::move(numerator), std::move(denominator)});
    MathNode& part = top ? numerator : denominator;
    MathNode magnitude = std::move(part.children.front());
    part = std::move(magnitude);
    return signed_node("−",
                       branch(MathKind::Fraction, {std::move(numerator), std::move(denominator)}));
}

// Recursive descent over one formula. From the loosest binding: relations
// ("=", ":"), the whole-denominator bar "|", products ("∙"), signs,
// fractions ("/"), then a coefficient before a root, a root, a number, a
// letter or a group in parentheses. A "/" after a root's bare radicand puts
// the whole root over the denominator ("√5/3"), as the arithmetic reads it.
class Parser {
  public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    // The whole formula; the last operand of a relation may be missing.
    MathNode formula() {
        // An empty token list fails here, since reading an operand needs at least one token.
        MathNode first = operand();
        if (!at(Tok::Relation)) {
            // Tokens left over mean that the text is not one formula. "2 + 3" ends here: a plus is
            // read only as a sign before a term, never as a sum.
            if (!done()) throw NotMaths{};
            return first;
        }
        MathNode r = branch(MathKind::Relation, {std::move(first)});
        while (at(Tok::Relation)) {
            // The sign must be consumed before the test for a missing operand. Each pass adds one
            // operator and one child, so operators[i] stands between children[i] and children[i +
            // 1]; "x = " gives the children x and an empty node.
            r.operators.push_back(next().text);
            r.children.push_back(done() || at(Tok::Relation) ? MathNode{} : operand());
        }
        if (!done()) throw NotMaths{};
        // Only the last operand may be missing: "x   =   " is a line head.
        for (std::size_t i = 0; i + 1 < r.children.size(); ++i)
            if (is_empty(r.children[i])) throw NotMaths{};
        return r;
    }

  private:
    // Nesting far deeper than any term of the notation is not maths; the
    // bound keeps the reading's recursion shallow on any text.
    static constexpr int max_depth = 64;
    class Nested {
      public:
        // The limit is tested before the count goes up, because a constructor that throws runs no
        // destructor and the count would stay one too high. A pair of parentheses costs two
        // levels, one in operand and one in signed_term, so 31 pairs around a number are read and
        // 32 are refused.
        explicit Nested(int& depth) : depth_(depth) {
            if (depth_ == max_depth) throw NotMaths{};
            ++depth_;
        }
        ~Nested() { --depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        int& depth_;
    };

    bool done() const { return at_ == t_.size(); }
    bool at(Tok kind) const { return !done() && t_[at_].kind == kind; }
    // The reference stays valid through the recursion, as the token list does not change after
    // construction.
    const Token& next() {
        if (done()) throw NotMaths{};
        return t_[at_++];
    }
    void expect(Tok kind) {
        if (next().kind != kind) throw NotMaths{};
    }

    MathNode operand() {
        const Nested nested(depth_);
        MathNode top = product();
        if (!at(Tok::WholeBar)) return top;
        next();
        return over(std::move(top), product());
    }

    // A factor that is itself a product (a number in exponent form, a
    // product in parentheses) joins the product: 7 · 10⁻⁵ · 2.
    MathNode product() {
        MathNode first = signed_term();
        if (!at(Tok::Times)) return first;
        MathNode p = branch(MathKind::Product, {});
        const auto add = [&p](MathNode f) {
            if (f.kind != MathKind::Product) {
                p.children.push_back(std::move(f));
                return;
            }
            for (MathNode& g : f.children) p.children.push_back(std::move(g));
        };
        add(std::move(first));
        while (at(Tok::Times)) {
            next();
            add(signed_term());
        }
        return p;
    }

    // The sign is taken before the fraction is read, so "- 3/4" is the negative of 3/4 and not a
    // fraction with a negative numerator; "(- 3)/4" gives the latter.
    MathNode signed_term() {
        const Nested nested(depth_);
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token s = next();
            return sign(s, signed_term());
        }
        return fraction();
    }

    MathNode fraction() {
        MathNode numerator = factor();
        if (!at(Tok::Slash)) return numerator;
        next();
        MathNode denominator = signed_factor();
        // "1/0/2" is no term of the notation.
        if (at(Tok::Slash)) throw NotMaths{};
        return over(std::move(numerator), std::move(denominator));
    }

    MathNode signed_factor() {
        const Nested nested(depth_);
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token s = next();
            return sign(s, signed_factor());
        }
        return factor();
    }

    MathNode factor() {
        if (at(Tok::Root)) return radical(std::nullopt);
        MathNode p = primary();
        if (at(Tok::Superscript)) p = power(std::move(p), next().text);
        if (at(Tok::Root)) return radical(std::move(p));
        return p;
    }

    MathNode primary() {
        const Token& t = next();
        if (t.kind == Tok::Number) return number(t.text);
        if (t.kind == Tok::Identifier) return leaf(MathKind::Identifier, t.text);
        if (t.kind != Tok::Open) throw NotMaths{};
        MathNode inner = operand();
        expect(Tok::Close);
        return inner;
    }

    // A signed coefficient ("(- 3/4)√5") signs the whole radical.
    MathNode radical(std::optional<MathNode> coefficient) {
        // "(- 3/4)√5" arrives as a Sign over 3/4 and leaves as a Sign over the radical with
        // coefficient 3/4. The recursion peels off repeated signs one by one, and the Root token
        // is consumed only once the coefficient has no sign left.
        if (coefficient && coefficient->kind == MathKind::Sign) {
            MathNode s = std::move(*coefficient);
            MathNode magnitude = std::move(s.children.front());
            s.children = {radical(std::move(magnitude))};
            return s;
        }
        const int index = next().index;
        MathNode r = branch(MathKind::Radical, {});
        r.index = index;
        // The coefficient, when present, goes before the radicand.
        if (coefficient) r.children.push_back(std::move(*coefficient));
        r.children.push_back(radicand());
        return r;
    }

    MathNode radicand() {
        const Nested nested(depth_);
        if (at(Tok::Open)) {
            next();
            MathNode inner = operand();
            expect(Tok::Close);
            return inner;
        }
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token s = next();
            return sign(s, radicand());
        }
        if (at(Tok::Root)) return radical(std::nullopt);
        const Token& t = next();
        if (t.kind == Tok::Number) return number(t.text);
        if (t.kind == Tok::Identifier) return leaf(MathKind::Identifier, t.text);
        throw NotMaths{};
    }

    std::vector<Token> t_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

MathNode formula_of(std::string_view s) {
    return Parser(tokens_of(s)).formula();
}

// Formulas set on one line are parted by a gap wider than any spacing
// inside one ("x    =    " has four spaces around its sign).
constexpr std::string_view formula_gap = "      ";
// Formulas a line of their own sets apart with less, where the line as a
// whole is no formula: "3 · 20 = 60   4 · 15 = 60".
constexpr std::string_view narrow_gap = "   ";

// The formulas of a line parted by `gap`, as a Row (or the one formula);
// nothing when a part is no formula, or when `at_least` parts are not there.
std::optional<MathNode> parted(std::string_view line, std::string_view gap, std::size_t at_least) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t found = line.find(gap, at);
        parts.push_back(
            trimmed(line.substr(at, found == std::string_view::npos ? found : found - at)));
        if (found == std::string_view::npos) break;
        at = line.find_first_not_of(' ', found);
    }
    if (parts.size() < at_least) return std::nullopt;
    try {
        if (parts.size() == 1) return formula_of(parts.front());
        MathNode row = branch(MathKind::Row, {});
        for (std::string_view p : parts) row.children.push_back(formula_of(p));
        return row;
    } catch (const NotMaths&) {
        return std::nullopt;
    }
}

// A word of a sentence rather than of a formula: two letters in a row, or
// an accented letter ("è", "también"). Symbols ("─", "✓") are neither: a
// formula that holds one is no formula.
bool is_prose(std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        // The lead bytes of U+00C0 to U+024F, the Latin letters with accents.
        if (c >= 0xC3 && c <= 0xC9) return true;
        if (is_letter(word[i]) && i + 1 < word.size() && is_letter(word[i + 1])) {
            const std::string_view w = word.substr(i);
            if (!w.starts_with("Infinity") && !w.starts_with("NaN")) return true;
        }
    }
    return false;
}

// A sentence with a formula in it, "anche x = −6 la soddisfa": the words
// kept as text beside each formula, a formula being a run of words that are
// not prose and that holds a relation. Nothing unless there is one such
// formula and each reads as one (a lone letter such as the "X" of a verdict
// stays a word).
std::optional<MathNode> formulas_among_words(std::string_view line) {
    struct Word {
        std::size_t begin;
        std::size_t end;
        bool prose;
    };
    std::vector<Word> words;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string_view::npos;) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back({at, end, is_prose(line.substr(at, end - at))});
        at = line.find_first_not_of(' ', end);
    }
    MathNode row = branch(MathKind::Row, {});
    std::size_t text_from = 0;  // where the words not yet set begin
    bool any_prose = false;
    bool any_formula = false;
    for (std::size_t i = 0; i < words.size();) {
        if (words[i].prose) {
            any_prose = true;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < words.size() && !words[j].prose) ++j;
        const std::string_view run = line.substr(words[i].begin, words[j - 1].end - words[i].begin);
        const bool relation = run.find_first_of("=:") != std::string_view::npos ||
                              run.find("≠") != std::string_view::npos;
        if (relation) {
            const std::string_view before =
                trimmed(line.substr(text_from, words[i].begin - text_from));
            try {
                MathNode formula = formula_of(run);
                if (!before.empty())
                    row.children.push_back(leaf(MathKind::Text, std::string(before)));
                row.children.push_back(std::move(formula));
            } catch (const NotMaths&) {
                return std::nullopt;
            }
            text_from = words[j - 1].end;
            any_formula = true;
        }
        i = j;
    }
    if (!any_formula || !any_prose) return std::nullopt;
    const std::string_view after = trimmed(line.substr(text_from));
    if (!after.empty()) row.children.push_back(leaf(MathKind::Text, std::string(after)));
    return row;
}

MathNode line_of(std::string_view line) {
    if (std::optional<MathNode> m = parted(line, formula_gap, 1)) return std::move(*m);
    if (std::optional<MathNode> m = parted(line, narrow_gap, 2)) return std::move(*m);
    if (std::optional<MathNode> m = formulas_among_words(line)) return std::move(*m);
    return leaf(MathKind::Text, std::string(line));
}

}  // namespace

MathNode typeset(std::string_view text) {
    std::vector<MathNode> lines;
    for (std::size_t at = 0; at <= text.size();) {
        // Without a further line break find gives npos, which min brings down to the end of the
        // text; at then passes the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = trimmed(text.substr(at, end - at));
        if (!line.empty()) lines.push_back(line_of(line));
        at = end + 1;
    }
    if (lines.size() == 1) return std::move(lines.front());
    if (lines.empty()) return MathNode{};
    return branch(MathKind::Lines, std::move(lines));
}

MathNode typeset_built_up(std::string_view numerator, std::string_view central,
                          std::string_view denominator) {
    const std::string_view num = trimmed(numerator);
    const std::string_view den = trimmed(denominator);
    if (num.empty() && den.empty()) return typeset(central);
    MathNode fraction = over(typeset(num), typeset(den));
    const std::size_t bar = central.find(bar_dash);
    if (bar != std::string_view::npos) {
        std::size_t bar_end = bar;
        while (central.substr(bar_end).starts_with(bar_dash)) bar_end += bar_dash.size();
        const std::string_view head = trimmed(central.substr(0, bar));
        if (trimmed(central.substr(bar_end)).empty()) {
            if (head.empty()) return fraction;
            try {
                MathNode r = formula_of(head);
                if (r.kind == MathKind::Relation && is_empty(r.children.back())) {
                    r.children.back() = std::move(fraction);
                    return r;
                }
            } catch (const NotMaths&) {
            }
        }
    }
    // Lines that do not make one fraction are set one under the other.
    MathNode lines = branch(MathKind::Lines, {});
    for (std::string_view line : {num, central, den}) {
        MathNode n = typeset(line);
        if (!is_empty(n)) lines.children.push_back(std::move(n));
    }
    return lines;
}

}  // namespace Orvanti::presentation
