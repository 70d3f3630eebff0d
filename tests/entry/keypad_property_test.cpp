#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/text/utf8.hpp"
#include "tests/support/keypad_shape.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

using Orvanti::entry::Inserimento;

using Orvanti::testing::keypad_shape_fault;
using Orvanti::testing::keypad_value_complete;

bool flag_matches(std::string_view d, bool decimale) {
    return Orvanti::testing::keypad_part_has_point(d) == decimale;
}

const std::array<std::string, 16> captions = {"0", "1", "2", "3", "4", "5",   "6", "7",
                                              "8", "9", ".", "√", "/", "+/-", "→", "⌫"};

// A keypad of an app of its own, which types a display's characters as keys
// ("-" on the sign key) from empty: the state the keypad reaches by them.
class Retyping {
  public:
    Retyping() {
        platform_.session().attach(keypad_);
        keypad_.Valore_schermo = &display_;
    }
    // The display and point flag after typing `text`'s characters.
    std::pair<std::string, bool> type(std::string_view text) {
        keypad_.Cancella_Inserimento();
        for (std::size_t i = 0; i < text.size();) {
            std::size_t next = i + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0U) == 0x80U)
                ++next;
            const std::string c(text.substr(i, next - i));
            keypad_.ButtonTapped(c == "-" ? "+/-" : c);
            i = next;
        }
        return {display_.text(), platform_.session().entry.decimale};
    }

  private:
    Orvanti::headless::InMemoryPlatform platform_;
    Orvanti::headless::MemoryLabel display_;
    Inserimento keypad_;
};

class KeypadPropertyTest : public Orvanti::testing::PlatformTest {};

TEST_F(KeypadPropertyTest, EveryDisplayIsAPrefixOfAValueAndEnterStoresOnlyCompleteOnes) {
    std::mt19937 rng(20240611U);
    Retyping fresh;
    long erased = 0;
    Orvanti::headless::MemoryLabel display("");
    Inserimento keypad;
    session().attach(keypad);
    keypad.Valore_schermo = &display;
    session().selection.Tipo_valore = "Est_sx";
    long accepted = 0;
    for (int sequence = 0; sequence < 100000; ++sequence) {
        keypad.Cancella_Inserimento();
        std::vector<std::string> typed;
        const int length = 1 + static_cast<int>(rng() % 30U);
        for (int k = 0; k < length; ++k) {
            const std::string& key = captions[rng() % captions.size()];
            typed.push_back(key);
            const std::string before = display.text();
            session().entry.Esterno_sx_str = "?";
            keypad.ButtonTapped(key);
            const std::string after = display.text();
            std::string fault = keypad_shape_fault(after);
            if (fault.empty() && !flag_matches(after, session().entry.decimale))
                fault = "decimale disagrees with the display";
            if (key == "→") {
                const bool stored = session().entry.Esterno_sx_str != "?";
                if (stored) ++accepted;
                if (stored != keypad_value_complete(before))
                    fault =
                        "enter accepted an incomplete value or "
                        "refused a complete one";
                if (stored && (session().entry.Esterno_sx_str != before || !after.empty()))
                    fault = "enter stored another text or kept the display";
                if (!stored && after != before) fault = "a refused enter changed the display";
            }
            if (key == "⌫") {
                // The old display less its last code point, in the state the
                // keypad reaches by typing what is left (where typing it
                // reaches it: the length limit may refuse a character that
                // "/" or "+/-" let past).
                if (after != Orvanti::text::without_last_code_point(before))
                    fault = "erase took more or less than the last character";
                const auto [retyped, decimale] = fresh.type(after);
                if (retyped == after) {
                    ++erased;
                    if (decimale != session().entry.decimale)
                        fault = "after an erase the point flag is not the one typing reaches";
                }
            }
            if (!fault.empty()) {
                std::string keys;
                for (const std::string& t : typed) keys += "[" + t + "]";
                FAIL() << fault << ": keys " << keys << " gave \"" << after << "\" from \""
                       << before << "\"";
            }
        }
    }
    // The random walk must actually reach the enter key's acceptance path,
    // and erase on displays of every kind.
    EXPECT_GT(accepted, 10000);
    EXPECT_GT(erased, 50000);
}

}  // namespace
