// A reload keeps the place: a session written to its snapshot and restored
// into a fresh one shows the same screen, the same board, keypad display
// and result, and goes on from there as the first would have; a text that
// is no snapshot restores nothing.
#include "core/session/snapshot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/navigation/screen_names.hpp"
#include "headless/in_memory_platform.hpp"
#include "headless/memory_dump.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::headless::dump_screen;
using Orvanti::headless::InMemoryPlatform;
using Orvanti::session::restore_snapshot;
using Orvanti::session::write_snapshot;

void set_up(InMemoryPlatform& app) {
    app.prefs = {{"lingua", "English"}, {"consenso", "Nega"}};
}

void taps(InMemoryPlatform& app, const std::vector<const char*>& controls) {
    for (const char* c : controls) ASSERT_TRUE(app.tap(c)) << c;
}

struct Place {
    const char* name;
    std::function<void(InMemoryPlatform&)> reach;
};

// Places a student reaches by taps: each restored into another app (a
// reload: the same device's preferences, a fresh session) dumps the same and
// snapshots the same.
TEST(Snapshot, ARestoredSessionShowsTheSamePlace) {
    const Place places[] = {
        {"the main menu", [](InMemoryPlatform&) {}},
        {"a classic board half filled, its x controls open",
         [](InMemoryPlatform& app) {
             taps(app,
                  {"risolutore", "classica", "slot_b", "tasto_9", "tasto_invio", "posiziona_x"});
         }},
        {"the keypad mid-value, its point typed",
         [](InMemoryPlatform& app) {
             taps(app, {"risolutore", "classica", "slot_c", "tasto_3", "tasto_frazione", "tasto_4",
                        "tasto_punto"});
         }},
        {"a result in its decimal view",
         [](InMemoryPlatform& app) {
             app.load_screen(names::Risolutore_proporzioni_classiche);
             app.navigator().settle();
             app.session().entry.set_entry_slots("x", "9", "12", "30");
             taps(app, {"calcola", "risultati_decimali"});
         }},
        {"the steps of a continued solve",
         [](InMemoryPlatform& app) {
             taps(app, {"risolutore", "continua"});
             app.session().entry.set_entry_slots("4", "x", "x", "9");
             taps(app, {"calcola", "passaggi"});
         }},
        {"the checker after a check",
         [](InMemoryPlatform& app) {
             taps(app, {"verificatore"});
             app.session().entry.set_entry_slots("3", "2", "21", "15");
             taps(app, {"verifica"});
         }},
        {"the history asking to be cleared",
         [](InMemoryPlatform& app) {
             taps(app, {"verificatore"});
             app.session().entry.set_entry_slots("3", "2", "21", "14");
             taps(app, {"verifica", "indietro", "cronologia", "svuota_cronologia"});
         }},
        {"a report being written",
         [](InMemoryPlatform& app) {
             taps(app, {"impostazioni", "report"});
             app.screen().label("descrizione")->set_text("the keypad jumps");
         }},
    };
    for (const Place& p : places) {
        InMemoryPlatform first;
        set_up(first);
        first.start();
        p.reach(first);
        const std::string snapshot = write_snapshot(first);

        InMemoryPlatform reloaded;
        set_up(reloaded);
        reloaded.kept_history = first.kept_history;
        ASSERT_TRUE(restore_snapshot(reloaded, snapshot)) << p.name;
        EXPECT_EQ(dump_screen(reloaded), dump_screen(first)) << p.name;
        EXPECT_EQ(write_snapshot(reloaded), snapshot) << p.name;
    }
}

// The restored session goes on as the first one would: the keypad finishes
// its value into the slot it was typing and returns to its board, the
// board's back control and the result's remember where they lead.
TEST(Snapshot, ARestoredSessionGoesOnFromThere) {
    InMemoryPlatform first;
    set_up(first);
    first.start();
    taps(first, {"risolutore", "continua", "slot_a", "tasto_4", "tasto_punto", "tasto_5"});
    InMemoryPlatform reloaded;
    set_up(reloaded);
    ASSERT_TRUE(restore_snapshot(reloaded, write_snapshot(first)));
    EXPECT_EQ(reloaded.label_text("Valore_schermo"), "4.5");
    // The point is typed already: another is refused, as on the first.
    taps(reloaded, {"tasto_punto", "tasto_invio"});
    EXPECT_EQ(reloaded.active_screen_name(), names::Risolutore_proporzioni_continue);
    EXPECT_EQ(reloaded.label_text("Valore_Esterno_sx"), "4.5");
    reloaded.session().entry.Esterno_dx_str = "2";
    taps(reloaded, {"calcola"});
    EXPECT_EQ(reloaded.label_text("x1_centrale"), "x   =   3");
    taps(reloaded, {"indietro"});
    EXPECT_EQ(reloaded.active_screen_name(), names::Risolutore_proporzioni_continue);
}

// A snapshot of the main menu from a device that has not answered the
// consent yet opens where a start would: the consent question.
TEST(Snapshot, AnOpeningThatSendsOnStillDoes) {
    InMemoryPlatform first;
    set_up(first);
    first.start();
    InMemoryPlatform reloaded;
    reloaded.prefs = {{"lingua", "English"}};
    ASSERT_TRUE(restore_snapshot(reloaded, write_snapshot(first)));
    EXPECT_EQ(reloaded.active_screen_name(), names::Consenso_annunci_personalizzati);
}

// Anything that is not a snapshot of this app's, whole, restores nothing:
// the host stays as it was and starts as usual.
TEST(Snapshot, ATextThatIsNoSnapshotRestoresNothing) {
    InMemoryPlatform first;
    set_up(first);
    first.start();
    taps(first, {"risolutore", "classica", "slot_b", "tasto_9"});
    const std::string good = write_snapshot(first);
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    const std::string damaged[] = {
        "",
        "{}",
        "null",
        good.substr(0, good.size() / 2),
        with("proporzioni-snapshot", "proporzioni-history"),
        with("\"version\":1", "\"version\":2"),
        with("\"screen\":\"Inserimento\"", "\"screen\":\"Nowhere\""),
        with("\"screen\":\"Inserimento\"", "\"screen\":\"Pannello_sviluppatore\""),
        with("\"decimale\":false", "\"decimale\":0"),
        with("\"Esterno_sx_str\":\"\"", "\"Esterno_sx_str\":\"√√16\""),
        with("\"Tipo_valore\":\"Int_sx\",", ""),
        with("\"Valore_schermo\":\"9\"", "\"Valore_schermo\":\"" + std::string(5000, '9') + "\""),
        std::string(Orvanti::session::max_snapshot_text + 1, ' '),
    };
    for (const std::string& text : damaged) {
        InMemoryPlatform reloaded;
        set_up(reloaded);
        reloaded.start();
        EXPECT_FALSE(restore_snapshot(reloaded, text)) << text.substr(0, 200);
        EXPECT_EQ(reloaded.active_screen_name(), names::Menu_Principale);
    }
}

}  // namespace
