// What the app reads back from outside: a JSON text, a kept history, a
// session's snapshot and a written proportion, from arbitrary bytes. Each
// reader takes the text or refuses it, never crashes; and what it takes
// it writes back in a form it reads again as the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/entry/value_form.hpp"
#include "core/entry/written_board.hpp"
#include "core/history/history_file.hpp"
#include "core/session/snapshot.hpp"
#include "core/text/json.hpp"
#include "headless/in_memory_platform.hpp"

namespace {

namespace json = Orvanti::text::json;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void json_round_trip(const std::string& text) {
    const json::Parsed p = json::parse(text);
    if (!p.value) return;
    const std::string written = json::write(*p.value);
    const json::Parsed again = json::parse(written);
    if (!again.value || json::write(*again.value) != written) fail("JSON does not read back");
}

void history_round_trip(const std::string& text) {
    const auto read = Orvanti::history::read_history(text);
    if (!read.entries) return;
    const std::string written = Orvanti::history::write_history(*read.entries);
    const auto again = Orvanti::history::read_history(written);
    if (!again.entries || *again.entries != *read.entries) fail("a history does not read back");
}

void board(const std::string& text) {
    const auto b = Orvanti::entry::read_board(text);
    if (!b) return;
    for (const std::string& v : b->values)
        if (v != "x" && (v.empty() || !Orvanti::entry::is_value_form(v)))
            fail("a board took a value in no form");
    if (!Orvanti::entry::board_kind_of(b->values) ||
        *Orvanti::entry::board_kind_of(b->values) != b->kind)
        fail("a board of the wrong kind");
}

void snapshot(const std::string& text) {
    Orvanti::headless::InMemoryPlatform host;
    host.prefs = {{"lingua", "English"}, {"consenso", "Nega"}};
    if (!Orvanti::session::restore_snapshot(host, text)) return;
    const std::string written = Orvanti::session::write_snapshot(host);
    Orvanti::headless::InMemoryPlatform again;
    again.prefs = host.prefs;
    if (!Orvanti::session::restore_snapshot(again, written)) fail("a snapshot does not read back");
}

}  // namespace

// The first byte picks the reader; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            json_round_trip(text);
            break;
        case 1:
            history_round_trip(text);
            break;
        case 2:
            board(text);
            break;
        default:
            snapshot(text);
    }
    return 0;
}
