// The student's history: what each solve and check leaves there, in what
// order and how many, what the host keeps of it between runs, and what
// becomes of a kept text that is no history.
#include "core/history/history.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
namespace json = Orvanti::text::json;
using Orvanti::entry::BoardKind;
using Orvanti::history::History;
using Orvanti::history::HistoryEntry;
using Orvanti::solving::Verdict;

class HistoryTest : public Orvanti::testing::PlatformTest {
  protected:
    HistoryTest() {
        platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
        // 2027-01-03 12:12:33 UTC
        platform.wall_time =
            std::chrono::system_clock::time_point(std::chrono::seconds(1798978353));
    }

    // Fills the board of `screen` and runs its calculate or verify control.
    void run(std::string_view screen, const char* a, const char* b, const char* c, const char* d) {
        platform.start(screen);
        session().entry.set_entry_slots(a, b, c, d);
        ASSERT_TRUE(
            platform.tap(screen == names::Verificatore_proporzioni ? "verifica" : "calcola"));
    }

    const std::deque<HistoryEntry>& entries() { return session().history.entries(); }

    // An entry as the dumps write it.
    std::string dumped(std::size_t i) { return json::write(entry_json(entries()[i], false)); }

    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& l : platform.log)
            if (l.level == Orvanti::headless::LogLine::Level::Warning) out.push_back(l.text);
        return out;
    }
};

// Every solve that reaches an outcome screen and every check is kept, newest
// first, with the values as typed (an empty slot empty, the x where it stood).
TEST_F(HistoryTest, EverySolveAndCheckIsKeptNewestFirstAsTyped) {
    run(names::Risolutore_proporzioni_classiche, "x", "9", "12", "30");
    run(names::Risolutore_proporzioni_classiche, "√2", "10", "x", "5");
    run(names::Risolutore_proporzioni_continue, "4", "x", "x", "9");
    run(names::Risolutore_proporzioni_continue, "x", "", "", "x");
    run(names::Risolutore_proporzioni_classiche, "3", "4", "5", "6");
    run(names::Verificatore_proporzioni, "2", "3", "4", "6");
    run(names::Verificatore_proporzioni, "3", "0", "1", "2");
    ASSERT_EQ(entries().size(), 7u);
    const char* const expected[] = {
        R"({"kind":"check","values":["3","0","1","2"],"outcome":"Verificatore_proporzioni","x":null,"verdict":"impossible"})",
        R"({"kind":"check","values":["2","3","4","6"],"outcome":"Verificatore_proporzioni","x":null,"verdict":"correct"})",
        R"({"kind":"classic","values":["3","4","5","6"],"outcome":"Non_posizionata_x","x":null,"verdict":null})",
        R"({"kind":"continued","values":["x","","","x"],"outcome":"Proporzione_impossibile","x":null,"verdict":null})",
        R"({"kind":"continued","values":["4","x","x","9"],"outcome":"Risultato","x":{"exact":"6","decimal":6},"verdict":null})",
        R"({"kind":"classic","values":["√2","10","x","5"],"outcome":"Risultato","x":{"exact":null,"decimal":0.7071067811865476},"verdict":null})",
        R"({"kind":"classic","values":["x","9","12","30"],"outcome":"Risultato","x":{"exact":"18/5","decimal":3.6},"verdict":null})",
    };
    for (std::size_t i = 0; i < entries().size(); ++i) EXPECT_EQ(dumped(i), expected[i]) << i;
    EXPECT_EQ(entries()[0].time, "2027-01-03T12:12:33Z");
    // The boards still empty themselves after each run.
    EXPECT_EQ(session().entry.Esterno_sx_str, "");
}

// A solve that stops on the number-format error reaches no outcome screen:
// it leaves nothing in the history, and its slots as they were.
TEST_F(HistoryTest, ASolveThatStopsOnAnErrorLeavesNothing) {
    platform.start(names::Risolutore_proporzioni_classiche);
    session().entry.set_entry_slots("x", "9", "12", "1/0/2");
    EXPECT_EQ(platform.tap("calcola").failure, Orvanti::platform::Failure::NumberFormat);
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(platform.history_saves, 0);
}

// At most 200: the oldest drops, and what is kept is the newest 200 in order.
TEST_F(HistoryTest, HoldsTheNewestTwoHundred) {
    platform.start(names::Verificatore_proporzioni);
    for (int i = 1; i <= 205; ++i) {
        session().entry.set_entry_slots(std::to_string(i), "1", "1", "1");
        ASSERT_TRUE(platform.tap("verifica"));
    }
    ASSERT_EQ(entries().size(), History::capacity);
    EXPECT_EQ(entries().front().values[0], "205");
    EXPECT_EQ(entries().back().values[0], "6");
    EXPECT_EQ(platform.history_saves, 205);
    // The store holds the same 200, as the next run reads them.
    const auto read = Orvanti::history::read_history(*platform.kept_history);
    ASSERT_TRUE(read.entries) << read.error;
    EXPECT_EQ(*read.entries, entries());
}

// Kept through the host: a new run (a new session over the same store)
// finds the same entries, and adds to them.
TEST_F(HistoryTest, ANewRunFindsWhatTheLastOneKept) {
    run(names::Risolutore_proporzioni_classiche, "x", "9", "12", "30");
    run(names::Verificatore_proporzioni, "3", "2", "21", "15");
    const std::deque<HistoryEntry> before = entries();
    platform.new_session();
    EXPECT_EQ(entries(), before);
    run(names::Risolutore_proporzioni_continue, "x", "64", "121", "x");
    ASSERT_EQ(entries().size(), 3u);
    EXPECT_EQ(entries()[0].x->exact, "88");
    EXPECT_EQ(entries()[1], before[0]);
    EXPECT_TRUE(warnings().empty());
}

// A kept text that is no history of this app's is set aside whole, its bytes
// kept; the history starts empty, says so once, and goes on as usual.
TEST_F(HistoryTest, ATextThatIsNoHistoryIsSetAsideAndTheAppGoesOn) {
    const std::string entry =
        R"({"kind":"classic","values":["x","9","12","30"],"outcome":"Risultato","x":{"exact":"18/5","decimal":3.6},"verdict":null,"time":"t"})";
    const auto history_of = [](const std::string& entries,
                               const char* head = R"("format":"proporzioni-history","version":1)") {
        return "{" + std::string(head) + R"(,"entries":[)" + entries + "]}";
    };
    std::string many = entry;
    for (int i = 1; i < 201; ++i) many += "," + entry;
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\":\"proporzioni-history\",\"version\":1,\"entries\":[", "not JSON"},
        {std::string("\xFF\xFE{}", 4), "not JSON"},
        {"[1, 2, 3]", "not a history of this app's"},
        {history_of(entry, R"("format":"notes","version":1)"), "not a history of this app's"},
        {history_of(entry, R"("format":"proporzioni-history","version":2)"), "another version"},
        {history_of(many), "more entries than a history holds"},
        {history_of(std::string(entry).replace(entry.find("\"9\""), 3, "\"√√16\"")),
         "a value in no form a board takes"},
        {history_of(std::string(entry).replace(entry.find("classic"), 7, "sudoku")), "no kind"},
        {history_of(std::string(entry).replace(entry.find("\"x\":{"), 4, "\"y\":")),
         "a result without its x"},
        {std::string(Orvanti::history::max_history_text + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        platform.log.clear();
        platform.set_aside_histories.clear();
        platform.kept_history = c.text;
        platform.new_session();
        EXPECT_TRUE(entries().empty()) << c.why;
        ASSERT_EQ(platform.set_aside_histories.size(), 1u) << c.why;
        EXPECT_EQ(platform.set_aside_histories[0], c.text) << c.why;
        const std::vector<std::string> said = warnings();
        ASSERT_EQ(said.size(), 1u) << c.why;
        EXPECT_NE(said[0].find(c.why), std::string::npos) << c.why << ": " << said[0];
        run(names::Verificatore_proporzioni, "2", "3", "4", "6");
        EXPECT_EQ(entries().size(), 1u) << c.why;
        EXPECT_TRUE(Orvanti::history::read_history(*platform.kept_history).entries) << c.why;
        EXPECT_EQ(platform.set_aside_histories.size(), 1u) << c.why;
    }
    // Something the host does not read at all (a link, a FIFO) goes the same way.
    platform.log.clear();
    platform.unusable_history = "is a symbolic link";
    platform.new_session();
    EXPECT_TRUE(entries().empty());
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("is a symbolic link"), std::string::npos);
}

// A store that cannot save keeps nothing from the run, but the history
// lives on in the session, and the next save that works writes it all.
TEST_F(HistoryTest, AStoreThatFailsLosesNothingOfTheRun) {
    platform.history_store_fails = true;
    run(names::Verificatore_proporzioni, "2", "3", "4", "6");
    run(names::Verificatore_proporzioni, "2", "3", "4", "7");
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_FALSE(platform.kept_history);
    EXPECT_EQ(warnings().size(), 2u);
    platform.history_store_fails = false;
    run(names::Verificatore_proporzioni, "2", "3", "4", "8");
    const auto read = Orvanti::history::read_history(*platform.kept_history);
    ASSERT_TRUE(read.entries);
    EXPECT_EQ(read.entries->size(), 3u);
}

// The file's own form: a history written and read back is the same, its
// format and version named.
TEST_F(HistoryTest, WritesAFileItReadsBack) {
    run(names::Risolutore_proporzioni_classiche, "-3/4", "x", "- 2", "√5");
    run(names::Verificatore_proporzioni, "1.5", "3", "1", "2");
    const std::string text = *platform.kept_history;
    EXPECT_TRUE(text.starts_with(R"({"format":"proporzioni-history","version":1,"entries":[)"))
        << text;
    const auto read = Orvanti::history::read_history(text);
    ASSERT_TRUE(read.entries) << read.error;
    EXPECT_EQ(*read.entries, entries());
    EXPECT_EQ(Orvanti::history::write_history(*read.entries), text);
}

TEST(HistoryTime, WritesTheCalendarInUtc) {
    using Orvanti::history::utc_time;
    EXPECT_EQ(utc_time(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(utc_time(951782400), "2000-02-29T00:00:00Z");
    EXPECT_EQ(utc_time(1798978353), "2027-01-03T12:12:33Z");
    EXPECT_EQ(utc_time(-1), "1969-12-31T23:59:59Z");
}

}  // namespace
