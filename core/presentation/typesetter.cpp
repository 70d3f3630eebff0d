/*
 * Turns label text into trees of maths nodes. Text is cut at line breaks, each line at gaps of six
 * or more spaces, and each piece is split into tokens and read by a recursive-descent parser. What
 * the notation does not cover is thrown as NotMaths and caught in line_of, which keeps the whole
 * line as text, or in typeset_built_up, which falls back to stacked lines. The trees own their
 * strings, so the views passed in need to live only for the call.
 */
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
    Relation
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
            // A second point ends the number: "1.2.3" gives "1.2" and ".3", two numbers in a row,
            // which the parser then refuses.
            point = true;
        } else if (c == ',' && i > at && is_digit(s[i - 1]) && i + 1 < s.size() &&
                   is_digit(s[i + 1])) {
            continue;
        } else {
            break;
        }
    }
    // A lone "." has no digit and is refused here.
    if (!digits) throw NotMaths{};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // The exponent is taken only when a digit follows it. In "2E-05" the end moves past "05";
        // in "2E" it stays before the "E", which is then read as a letter.
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The index marks that may stand right before "√".
struct IndexMark {
    std::string_view text;
    int index;
};
constexpr IndexMark index_marks[] = {{"²", 2}, {"³", 3}, {"⁴", 4}};

std::vector<Token> tokens_of(std::string_view s) {
    struct Symbol {
        std::string_view text;
        Tok kind;
    };
    // No entry is the beginning of another, so the order of the table does not matter. Both minus
    // signs become one kind, and so do the three product dots.
    static constexpr Symbol symbols[] = {
        {"-", Tok::Minus},    {"−", Tok::Minus}, {"+", Tok::Plus},     {"/", Tok::Slash},
        {"|", Tok::WholeBar}, {"(", Tok::Open},  {")", Tok::Close},    {"∙", Tok::Times},
        {"·", Tok::Times},    {"⋅", Tok::Times}, {"=", Tok::Relation}, {":", Tok::Relation},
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
            // These two words stand for numeric results and are read as numbers. A single letter
            // is an identifier, and a longer word makes the line plain text.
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
        const IndexMark* mark = nullptr;
        for (const IndexMark& m : index_marks)
            if (rest.starts_with(m.text)) mark = &m;
        if (mark != nullptr) {
            // An index mark has a meaning only directly before the root sign, so "x²" is refused.
            // For "³√2" one Root token with index 3 covers both signs, and "2" follows as a
            // Number.
            if (!rest.substr(mark->text.size()).starts_with(root_sign)) throw NotMaths{};
            out.push_back({Tok::Root, "", mark->index});
            i += mark->text.size() + root_sign.size();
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

// The sign is written anew from the token's kind, so "-" and "−" give the same tree.
MathNode sign(const Token& t, MathNode operand) {
    MathNode n = branch(MathKind::Sign, {std::move(operand)});
    n.text = t.kind == Tok::Minus ? "−" : "+";
    return n;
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

    // Everything on each side of "|" belongs to the fraction: "3 ∙ 4 | 5" is the product 3 ∙ 4
    // over 5. A second bar is left unread, and the caller then refuses it.
    MathNode operand() {
        const Nested nested(depth_);
        MathNode over = product();
        if (!at(Tok::WholeBar)) return over;
        next();
        return branch(MathKind::Fraction, {std::move(over), product()});
    }

    // Factors are gathered flat: "2 ∙ 3 ∙ 4" is one Product with three children, while a lone term
    // is returned without a wrapper.
    MathNode product() {
        MathNode first = signed_term();
        if (!at(Tok::Times)) return first;
        MathNode p = branch(MathKind::Product, {std::move(first)});
        while (at(Tok::Times)) {
            next();
            p.children.push_back(signed_term());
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
        // The denominator is a single factor with its own signs, as in "3/-4". Reading a
        // signed_term here would swallow a further "/" and let "1/0/2" through.
        MathNode denominator = signed_factor();
        // "1/0/2" is no term of the notation.
        if (at(Tok::Slash)) throw NotMaths{};
        return branch(MathKind::Fraction, {std::move(numerator), std::move(denominator)});
    }

    MathNode signed_factor() {
        const Nested nested(depth_);
        if (at(Tok::Minus) || at(Tok::Plus)) {
            const Token s = next();
            return sign(s, signed_factor());
        }
        return factor();
    }

    // A root directly after a number, letter or group takes it as its coefficient: "2√3" has the
    // children 2 and 3, "√3" only 3.
    MathNode factor() {
        if (at(Tok::Root)) return radical(std::nullopt);
        MathNode p = primary();
        if (at(Tok::Root)) return radical(std::move(p));
        return p;
    }

    MathNode primary() {
        const Token& t = next();
        if (t.kind == Tok::Number) return leaf(MathKind::Number, t.text);
        if (t.kind == Tok::Identifier) return leaf(MathKind::Identifier, t.text);
        if (t.kind != Tok::Open) throw NotMaths{};
        // Parentheses leave no node of their own; the nesting of the tree carries the grouping. A
        // relation inside them fails, because operand stops at its sign and Close is expected.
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

    // A bare radicand is one number or letter, with signs or further roots before it. It stops
    // before "/", which is how "√5/3" comes back to fraction() as a root over 3.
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
        if (t.kind == Tok::Number) return leaf(MathKind::Number, t.text);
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

MathNode line_of(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t gap = line.find(formula_gap, at);
        // When no gap is left, npos as the length takes the rest of the line.
        parts.push_back(trimmed(line.substr(at, gap == std::string_view::npos ? gap : gap - at)));
        if (gap == std::string_view::npos) break;
        // Skips the whole gap, however wide. The caller passes a trimmed line, so a character
        // other than a space always follows.
        at = line.find_first_not_of(' ', gap);
    }
    try {
        if (parts.size() == 1) return formula_of(parts.front());
        MathNode row = branch(MathKind::Row, {});
        for (std::string_view p : parts) row.children.push_back(formula_of(p));
        return row;
    } catch (const NotMaths&) {
        // One unreadable part turns the whole line into text, with its inner spacing kept, rather
        // than leaving a row half maths and half text.
        return leaf(MathKind::Text, std::string(line));
    }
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
    MathNode fraction = branch(MathKind::Fraction, {typeset(num), typeset(den)});
    const std::size_t bar = central.find(bar_dash);
    if (bar != std::string_view::npos) {
        // Finds the end of the run of dashes. Only spaces may follow it; anything else sends the
        // three lines to the stacked form below.
        std::size_t bar_end = bar;
        while (central.substr(bar_end).starts_with(bar_dash)) bar_end += bar_dash.size();
        const std::string_view head = trimmed(central.substr(0, bar));
        if (trimmed(central.substr(bar_end)).empty()) {
            if (head.empty()) return fraction;
            try {
                MathNode r = formula_of(head);
                // With "x    =    ───" the head reads as a relation whose last operand is empty,
                // and the fraction fills that place. A head that is complete or unreadable falls
                // through to the stacked form.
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
