#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "testing/platform_fixture.hpp"

namespace {

using Orvanti::entry::Inserimento;
using Orvanti::entry::KeypadState;
using Orvanti::entry::Pulsanti_Valori;

constexpr std::string_view root = "√";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Checks that `d` can still grow into [-][√]part[/part], where a part is
// digits with at most one "." that never begins with "." and never with a
// zero followed by another digit. Returns what is wrong, or "" when fine.
std::string shape_fault(std::string_view d) {
    if (d.substr(0, 1) == "-") d.remove_prefix(1);
    if (d.substr(0, root.size()) == root) d.remove_prefix(root.size());
    const std::size_t slash = d.find('/');
    const std::string_view parts[2] = {d.substr(0, slash),
                                       slash == std::string_view::npos ? "" : d.substr(slash + 1)};
    if (slash != std::string_view::npos && parts[0].empty()) return "\"/\" without a numerator";
    for (std::string_view part : parts) {
        int points = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            if (c == '.') {
                if (i == 0) return "a part begins with \".\"";
                if (++points > 1) return "two \".\" in one part";
            } else if (!is_digit(c)) {
                return "stray character";
            }
        }
        if (part.size() >= 2 && part[0] == '0' && is_digit(part[1])) return "a leading zero";
    }
    return "";
}

bool complete(std::string_view d) {
    if (d.empty() || d == "-" || d == root || d == "-√") return false;
    if (d.back() == '/') return false;
    const std::size_t slash = d.find('/');
    return slash == std::string_view::npos || d.substr(slash) != "/0";
}

// The part being typed holds a "." exactly when the keypad's flag says so.
bool flag_matches(std::string_view d) {
    const std::size_t slash = d.find('/');
    const std::string_view part = slash == std::string_view::npos ? d : d.substr(slash);
    return (part.find('.') != std::string_view::npos) == KeypadState::decimale();
}

const std::array<std::string, 15> captions = {"0", "1", "2", "3", "4", "5",   "6", "7",
                                              "8", "9", ".", "√", "/", "+/-", "→"};

class KeypadPropertyTest : public Orvanti::testing::PlatformTest {};

TEST_F(KeypadPropertyTest, EveryDisplayIsAPrefixOfAValueAndEnterStoresOnlyCompleteOnes) {
    std::mt19937 rng(20240611U);
    Orvanti::testing::MemoryLabel display("");
    Inserimento keypad;
    keypad.Valore_schermo = &display;
    Pulsanti_Valori::Tipo_valore = "Est_sx";
    long accepted = 0;
    for (int sequence = 0; sequence < 100000; ++sequence) {
        keypad.Cancella_Inserimento();
        std::vector<std::string> typed;
        const int length = 1 + static_cast<int>(rng() % 30U);
        for (int k = 0; k < length; ++k) {
            const std::string& key = captions[rng() % captions.size()];
            typed.push_back(key);
            const std::string before = display.text();
            Inserimento::Esterno_sx_str = "?";
            keypad.ButtonTapped(key);
            const std::string after = display.text();
            std::string fault = shape_fault(after);
            if (fault.empty() && !flag_matches(after))
                fault = "decimale disagrees with the display";
            if (key == "→") {
                const bool stored = Inserimento::Esterno_sx_str != "?";
                if (stored) ++accepted;
                if (stored != complete(before))
                    fault =
                        "enter accepted an incomplete value or "
                        "refused a complete one";
                if (stored && (Inserimento::Esterno_sx_str != before || !after.empty()))
                    fault = "enter stored another text or kept the display";
                if (!stored && after != before) fault = "a refused enter changed the display";
            }
            if (!fault.empty()) {
                std::string keys;
                for (const std::string& t : typed) keys += "[" + t + "]";
                FAIL() << fault << ": keys " << keys << " gave \"" << after << "\" from \""
                       << before << "\"";
            }
        }
    }
    // The random walk must actually reach the enter key's acceptance path.
    EXPECT_GT(accepted, 10000);
}

}  // namespace
