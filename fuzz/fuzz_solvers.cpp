// The two solvers and the verifier on arbitrary slot texts, through the
// handler boundary as a tap would run them: no crash, no hang, a valid solve
// afterwards still gives its right result, and input a student can type ends
// on an outcome without an error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/navigation/screen_names.hpp"
#include "core/session/session.hpp"
#include "core/text/utf8.hpp"
#include "fuzz/fuzz_support.hpp"
#include "headless/in_memory_platform.hpp"
#include "tests/support/keypad_shape.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;

struct Board {
    std::string_view screen;
    const char* component;
    const char* operation;
};

constexpr Board boards[] = {
    {names::Risolutore_proporzioni_classiche, "risolvi", "Risolvi_proporzione"},
    {names::Risolutore_proporzioni_continue, "risolvi", "Risolvi_proporzione"},
    {names::Verificatore_proporzioni, "verifica", "Verifica_proporzione"},
};

// Slots as a student can fill them: values the keypad can store, empty
// slots, and the x where the board places it (one x on the classic board,
// the pair on the continued board, none on the verifier).
bool keypad_input(const Board& board, const std::vector<std::string>& slots) {
    int xs = 0;
    for (const std::string& s : slots) {
        if (s == "x") {
            ++xs;
        } else if (!s.empty() && (!Orvanti::testing::keypad_shape_fault(s).empty() ||
                                  !Orvanti::testing::keypad_value_complete(s) ||
                                  Orvanti::text::code_point_count(s) > 15)) {
            return false;
        }
    }
    if (board.screen == names::Risolutore_proporzioni_classiche) return xs == 1;
    if (board.screen == names::Risolutore_proporzioni_continue)
        return (slots[1] == "x" && slots[2] == "x" && xs == 2) ||
               (slots[0] == "x" && slots[3] == "x" && xs == 2);
    return xs == 0;
}

// Such input always ends on an outcome screen (or, on the verifier, with a
// verdict) and never with an error out of the handler.
void check_keypad_input_outcome(Orvanti::headless::InMemoryPlatform& platform, const Board& board) {
    for (const Orvanti::headless::LogLine& line : platform.log) {
        if (line.level == Orvanti::headless::LogLine::Level::Error) {
            std::fprintf(stderr, "keypad input stopped on an error: %s\n", line.text.c_str());
            std::abort();
        }
    }
    const std::string shown = platform.active_screen_name();
    const bool outcome = board.screen == names::Verificatore_proporzioni
                             ? shown == names::Verificatore_proporzioni
                             : shown == names::Risultato || shown == names::Proporzione_impossibile;
    if (!outcome) {
        std::fprintf(stderr, "keypad input ended on %s\n", shown.c_str());
        std::abort();
    }
}

void check_a_valid_solve(Orvanti::headless::InMemoryPlatform& platform) {
    platform.start(names::Risolutore_proporzioni_classiche);
    platform.session().entry.set_entry_slots("x", "9", "12", "30");
    platform.run("risolvi", "Risolvi_proporzione");
    const Orvanti::solving::SolveRecord& r = platform.session().classic;
    if (r.x1_numeratore != "           18" || r.x1_centrale != "x   =   ───" ||
        r.x1_denominatore != "           5" || r.Risultato_x1_decimale != "x   =   3.6") {
        std::fprintf(stderr, "a valid solve went wrong after the input\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A fresh platform, and with it a fresh session, per input, so that
    // nothing one input leaves (log lines, recorded ad requests) adds up
    // across a run.
    Orvanti::headless::InMemoryPlatform platform;
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};

    const Board& board = boards[data[0] % 3];
    auto slots = Orvanti::fuzz::split_operands(data + 1, size - 1, 4);
    slots.resize(4);
    // A slow call is tried again, so each try starts from the board again.
    Orvanti::fuzz::within_time_limit("solve", [&] {
        platform.start(board.screen);
        platform.session().entry.set_entry_slots(slots[0], slots[1], slots[2], slots[3]);
        platform.run(board.component, board.operation);
    });
    if (keypad_input(board, slots)) check_keypad_input_outcome(platform, board);
    check_a_valid_solve(platform);
    return 0;
}
