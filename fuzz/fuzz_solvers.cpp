// The two solvers and the verifier on arbitrary slot texts, through the
// handler boundary as a tap would run them: no crash, no hang, and a valid
// solve afterwards still gives its right result.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/entry/inserimento.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "fuzz/fuzz_support.hpp"
#include "headless/in_memory_platform.hpp"
#include "core/process_records.hpp"

namespace {

namespace names = Orvanti::navigation::screens;
using Orvanti::entry::Inserimento;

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

void check_a_valid_solve(Orvanti::headless::InMemoryPlatform& platform) {
    platform.start(names::Risolutore_proporzioni_classiche);
    Inserimento::set_entry_slots("x", "9", "12", "30");
    platform.run("risolvi", "Risolvi_proporzione");
    using R = Orvanti::solving::Risolvi_proporzioni;
    if (R::x1_numeratore != "           18" || R::x1_centrale != "x   =   ───" ||
        R::x1_denominatore != "           5" || R::Risultato_x1_decimale != "x   =   3.6") {
        std::fprintf(stderr, "a valid solve went wrong after the input\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A fresh platform and fresh records per input, so that nothing one
    // input leaves (log lines, recorded ad requests) adds up across a run.
    Orvanti::reset_process_records();
    Orvanti::headless::InMemoryPlatform platform;
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};

    const Board& board = boards[data[0] % 3];
    auto slots = Orvanti::fuzz::split_operands(data + 1, size - 1, 4);
    slots.resize(4);
    platform.start(board.screen);
    Orvanti::fuzz::within_time_limit("solve", [&] {
        Inserimento::set_entry_slots(slots[0], slots[1], slots[2], slots[3]);
        platform.run(board.component, board.operation);
    });
    check_a_valid_solve(platform);
    Orvanti::reset_process_records();
    return 0;
}
