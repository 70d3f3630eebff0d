#include "bench/pari_twin.hpp"

#include <pari/pari.h>

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench_pari {

namespace {

constexpr std::string_view kHead = "x   =   ";
constexpr std::string_view kIndent = "           ";
constexpr std::string_view kDash = "─";

// PARI's stack, set up once per process: 16 MB and the primes up to 500,000,
// without its signal handlers and without taking over GMP's allocator.
void ensure_pari() {
    static const bool ready = [] {
        pari_init_opts(std::size_t{1} << 24, 500'000, INIT_DFTm | INIT_noINTGMPm);
        return true;
    }();
    static_cast<void>(ready);
}

// Gives back on leaving a scope everything PARI put on its stack meanwhile,
// as a PARI program does after each computation.
class StackScope {
  public:
    StackScope() : top_(avma) {}
    ~StackScope() { set_avma(top_); }
    StackScope(const StackScope&) = delete;
    StackScope& operator=(const StackScope&) = delete;

  private:
    pari_sp top_;
};

std::string taken(char* text) {
    std::string s(text);
    pari_free(text);
    return s;
}

bool is_x(const char* value) {
    return std::string_view(value) == "x";
}

// A value as the board holds it, read by PARI/GP's own reader of text, as
// gp reads what is typed at its prompt.
GEN read(const char* value) {
    return gp_read_str(value);
}

// The decimal digits of |v| for an integer v.
std::string digits_of(GEN integer) {
    return taken(GENtostr(absi(integer)));
}

// digits x 10^-scale (digits without sign or leading zeros, not "0") the
// way the result screen writes a number: 15 significant digits, a half
// rounded away from zero, fixed for decimal exponents -5 < e < 15, else
// "d.dddE+xx", trailing zeros dropped.
std::string shown_digits(bool negative, std::string digits, int scale) {
    int exponent = static_cast<int>(digits.size()) - 1 - scale;  // of the first digit
    if (digits.size() > 15) {
        const bool up = digits[15] >= '5';
        digits.resize(15);
        std::size_t i = digits.size();
        while (up && i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (up && i == 0) {
            digits.front() = '1';
            ++exponent;
        } else if (up) {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        } else if (count <= exponent + 1) {
            out.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(exponent) + 1)
                .append(".")
                .append(digits, static_cast<std::size_t>(exponent) + 1);
        }
        return out;
    }
    out += digits[0];
    if (count > 1) out.append(".").append(digits, 1);
    out += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10) out += '0';
    return out + std::to_string(std::abs(exponent));
}

// An integer as the result screen writes it.
std::string shown_number(GEN integer) {
    if (signe(integer) == 0) return "0";
    return shown_digits(signe(integer) < 0, digits_of(integer), 0);
}

std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    return n;
}

std::size_t spaces(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += c == ' ' ? 1 : 0;
    return n;
}

// A leading minus is written apart from the digits: "- 5".
std::string spaced_sign(std::string s) {
    if (!s.empty() && s.front() == '-') s.insert(1, " ");
    return s;
}

// x to six places, then written as a number.
std::string decimal_line(GEN x) {
    const GEN millionths = ground(gmulgs(x, 1'000'000));
    if (signe(millionths) == 0) return std::string(kHead) + "0";
    return std::string(kHead) +
           spaced_sign(shown_digits(signe(millionths) < 0, digits_of(millionths), 6));
}

// A fraction over three lines: numerator and denominator under a bar one
// dash longer than the longer of them (its spaces not counted), the
// numerator's minus spaced when it is the longer and has five characters or more.
void fraction_lines(GEN fraction, ShownResult& shown) {
    std::string numerator = shown_number(gel(fraction, 1));
    const std::string denominator = shown_number(gel(fraction, 2));
    const std::size_t denominator_length = characters(denominator);
    if (characters(numerator) >= 5 && characters(numerator) > denominator_length)
        numerator = spaced_sign(numerator);
    const std::string& longer =
        characters(numerator) > denominator_length ? numerator : denominator;
    const std::size_t dashes = characters(longer) - spaces(longer) + 1;
    shown.numerator = std::string(kIndent) + numerator;
    shown.denominator = std::string(kIndent) + denominator;
    shown.bar = kHead;
    for (std::size_t i = 0; i < dashes; ++i) shown.bar += kDash;
}

}  // namespace

ShownResult solve_classic(const Board& board) {
    ensure_pari();
    const StackScope scope;
    // x is the product of the pair it does not belong to over the value opposite it.
    const char* f1 = board.a;
    const char* f2 = board.d;
    const char* divisor = is_x(board.b) ? board.c : board.b;
    if (is_x(board.a) || is_x(board.d)) {
        f1 = board.b;
        f2 = board.c;
        divisor = is_x(board.a) ? board.d : board.a;
    }
    const GEN x = gdiv(gmul(read(f1), read(f2)), read(divisor));
    ShownResult shown;
    if (typ(x) == t_FRAC) {
        fraction_lines(x, shown);
    } else {
        shown.bar = std::string(kHead) + spaced_sign(shown_number(x));
    }
    shown.decimal = decimal_line(x);
    return shown;
}

ShownResult solve_continued(const Board& board) {
    ensure_pari();
    const StackScope scope;
    const bool outer_pair = is_x(board.a) && is_x(board.d);
    const GEN product =
        outer_pair ? gmul(read(board.b), read(board.c)) : gmul(read(board.a), read(board.d));
    if (typ(product) != t_INT || signe(product) <= 0)
        throw std::invalid_argument("the twin takes the root of a positive integer only");
    // product = radicand * coefficient^2, the radicand free of squares. A
    // square is its own root, without the factors core2 would look for.
    GEN radicand = gen_1;
    GEN coefficient = nullptr;
    if (!Z_issquareall(product, &coefficient)) {
        const GEN parts = core2(product);
        radicand = gel(parts, 1);
        coefficient = gel(parts, 2);
    }
    ShownResult shown;
    shown.bar = kHead;
    if (equali1(radicand)) {
        shown.bar += shown_number(coefficient);
    } else {
        if (!equali1(coefficient))
            shown.bar.append("(").append(shown_number(coefficient)).append(")");
        shown.bar.append("√(").append(shown_number(radicand)).append(")");
    }
    shown.decimal = decimal_line(gsqrt(product, DEFAULTPREC));
    return shown;
}

}  // namespace bench_pari
