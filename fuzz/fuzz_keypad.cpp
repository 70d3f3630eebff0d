// The keypad under any key sequence: after every key the display can still
// grow into a value of the keypad's shape, and the enter key stores exactly
// the complete values.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/entry/inserimento.hpp"
#include "core/session/session.hpp"
#include "headless/in_memory_platform.hpp"
#include "tests/support/keypad_shape.hpp"

namespace {

using Orvanti::entry::Inserimento;

// A fuzz byte picks an entry modulo the 17 entries, so byte 17 is "0" again, and reordering the
// list changes what a saved input means. "clear" and "back" stand for methods of their own and are
// not passed to ButtonTapped.
const std::array<std::string, 17> keys = {"0", "1", "2", "3", "4",   "5", "6",     "7",   "8",
                                          "9", ".", "√", "/", "+/-", "→", "clear", "back"};

[[noreturn]] void fail(const char* what, const std::string& before, const std::string& key,
                       const std::string& after) {
    std::fprintf(stderr, "%s: \"%s\" + [%s] -> \"%s\"\n", what, before.c_str(), key.c_str(),
                 after.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Orvanti::headless::InMemoryPlatform platform;  // LoadScreen of the back key lands here
    platform.new_session();                               // the records as a new app has them
    Orvanti::entry::EntryRecord& entry = platform.session().entry;
    Orvanti::headless::MemoryLabel display("");
    Inserimento keypad;
    platform.session().attach(keypad);
    keypad.Valore_schermo = &display;
    platform.session().selection.Tipo_valore = "Est_sx";

    for (std::size_t i = 0; i < size; ++i) {
        const std::string& key = keys[data[i] % keys.size()];
        const std::string before = display.text();
        entry.Esterno_sx_str = "\x01";  // marks "nothing stored"
        if (key == "clear") {
            keypad.Cancella_Inserimento();
        } else if (key == "back") {
            keypad.Indietro_da_inserimento();
        } else {
            keypad.ButtonTapped(key);
        }
        const std::string after = display.text();
        if (!Orvanti::testing::keypad_shape_fault(after).empty())
            fail(Orvanti::testing::keypad_shape_fault(after).c_str(), before, key, after);
        if (Orvanti::testing::keypad_part_has_point(after) != entry.decimale)
            fail("decimale disagrees with the display", before, key, after);
        const bool stored = entry.Esterno_sx_str != "\x01";
        if (key == "→") {
            if (stored != Orvanti::testing::keypad_value_complete(before))
                fail("enter accepted an incomplete value or refused a complete one", before, key,
                     after);
            if (stored && (entry.Esterno_sx_str != before || !after.empty()))
                fail("enter stored another text or kept the display", before, key, after);
        } else if (stored) {
            fail("a key other than enter wrote the entry slot", before, key, after);
        }
    }
    return 0;
}
