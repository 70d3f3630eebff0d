/*
 * Runs malformed, extreme and random texts through the arithmetic operations, the decimal
 * conversion, the fraction reduction and the number parser. A fixed list of terms is tried in
 * every ordered pair, then 5000 random pairs go through the same runner. Only the kind of outcome
 * counts: returned values are dropped, so a wrong number goes unnoticed here and has to be caught
 * by the tests with expected values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "tests/arithmetic/accesso.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::ParseNumber;
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

using Binary = std::function<void(const std::string&, const std::string&)>;

// Gives every entry the same two-text signature so that one loop can run them all. Entries that
// need one operand ignore the second, and the reduction joins both with "/", which puts odd text
// on either side of the bar.
const std::vector<std::pair<const char*, Binary>>& operations() {
    static const std::vector<std::pair<const char*, Binary>> ops = {
        {"Moltiplicazione", [](const auto& a, const auto& b) { M::Moltiplicazione(a, b); }},
        {"Divisione", [](const auto& a, const auto& b) { M::Divisione(a, b); }},
        {"Somma", [](const auto& a, const auto& b) { M::Somma(a, b); }},
        {"Sottrazione", [](const auto& a, const auto& b) { M::Sottrazione(a, b); }},
        {"Creo_decimale_da_stringa",
         [](const auto& a, const auto&) { M::Creo_decimale_da_stringa(a); }},
        {"RiduciMinimiTerminiFrazione",
         [](const auto& a, const auto& b) { A::RiduciMinimiTerminiFrazione(a + "/" + b); }},
        {"ParseNumber", [](const auto& a, const auto&) { ParseNumber(a); }},
    };
    return ops;
}

// Every operation either gives a text or fails with the number-format error;
// any other exception escapes and fails the test.
void run_all(const std::string& a, const std::string& b) {
    for (const auto& [name, op] : operations()) {
        try {
            op(a, b);
        } catch (const NumberFormatError&) {
        }
        SCOPED_TRACE(name);
    }
}

std::vector<std::string> hostile_terms() {
    // "\xE2\x88" is a "√" without its last byte, so a scan by characters meets an incomplete one
    // at the end of the text. Among the numbers, 1E+308/1E-308 overflows when divided and
    // 9007199254740993 is 2^53 + 1, which no double holds.
    std::vector<std::string> terms = {
        "",
        "-",
        "+",
        "- -",
        "+-+-",
        "√",
        "√√",
        "-√",
        "(",
        ")",
        "()",
        "/",
        "|",
        "√|",
        "|√",
        "³",
        "³√",
        "⁴√",
        "²",
        "\xFF",
        "\xE2\x88",
        "\x80\x80",
        "√\xC2",
        "\xC2√",
        "Infinity",
        "-Infinity",
        "NaN",
        "Infinity/1",
        "1/Infinity",
        "Infinity√2",
        "NaN√NaN",
        "1E+308",
        "-1E+308",
        "1E+308/1E-308",
        "1E-320/1E+308",
        "5e-324",
        "0/0",
        "√5/0",
        "2|3√5",
        "0√3",
        "(-)√",
        "1E+308√1E+308",
        "9007199254740993/3",
        "1,000,000/7",
    };
    terms.push_back(std::string(5000, '9'));
    terms.push_back(std::string(5000, '-'));
    terms.push_back(std::string(5000, '/'));
    terms.push_back(std::string(3000, '(') + "2" + std::string(3000, ')'));
    // Both parts are beyond the range of a double, although their ratio is 1/3.
    terms.push_back("1" + std::string(3000, '0') + "/" + "3" + std::string(3000, '0'));
    std::string roots;
    for (int i = 0; i < 2000; ++i) roots += "√";
    terms.push_back(roots);
    // The digits alone stand for 10^-4001, far below the smallest double, but the exponent brings
    // the value back to 1.
    terms.push_back("0." + std::string(4000, '0') + "1e4001");
    return terms;
}

TEST(HostileInput, EveryOperationGivesATextOrTheNumberFormatError) {
    const auto terms = hostile_terms();
    for (const auto& a : terms) {
        for (const auto& b : terms) {
            run_all(a, b);
        }
    }
}

TEST(HostileInput, RandomTermsGiveATextOrTheNumberFormatError) {
    const char* pieces[] = {"0", "1", "2", "3",   "4",        "5",    "9",    ".",    ",",  "-",
                            "+", " ", "/", "|",   "(",        ")",    "√",    "²",    "³",  "⁴",
                            "E", "e", "x", "NaN", "Infinity", "\xFF", "\x80", "\xE2", "000"};
    // The fixed seed makes a failing pair come up again on the next run with the same standard
    // library.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    // A term has 0 to 24 pieces, so empty ones occur; "√" is added whole, while "\xE2" and "\x80"
    // make broken characters.
    auto random_term = [&] {
        std::string t;
        for (int n = length(rng); n > 0; --n) t += pieces[piece(rng)];
        return t;
    };
    for (int i = 0; i < 5000; ++i) {
        const std::string a = random_term();
        const std::string b = random_term();
        run_all(a, b);
    }
}

}  // namespace
