// A student who taps everything: from a fixed seed, random taps on the
// shown controls of whatever screen is up and random keys, through the
// script runner's real presses, for PROPORZIONI_SOAK_TAPS steps (2,000
// unless set; 20,000 for the long run; PROPORZIONI_SOAK_SEED changes the
// seed). It must reach every screen, never fail a tap on a shown control,
// log no error, keep every result screen true to the last solve and every
// board true to the entry slots, and hold its memory steady over the last
// three quarters of the run. The second run does the same while the window
// changes between phone, tablet and landscape sizes.
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/automation/item_facts.hpp"
#include "core/history/history.hpp"
#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/results/source_record.hpp"
#include "core/solving/result_record.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/app/url_catcher.hpp"

namespace Orvanti::app::testing {

namespace {

namespace names = navigation::screen_names;

int soak_taps() {
    const char* v = std::getenv("PROPORZIONI_SOAK_TAPS");
    const int n = v != nullptr ? std::atoi(v) : 0;
    return n > 0 ? n : 2000;
}

long resident_kib() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// What the app holds on to: resident memory, but under AddressSanitizer the
// allocator's count of live bytes. There resident memory grows by design
// long after the app's own use is steady: the quarantine of freed blocks
// (256 MB when full), their shadow, and a stack trace kept for every
// allocation site, none of which is ever given back.
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header does not ship with GCC here).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT
#endif

long held_kib() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return resident_kib();
#endif
}

constexpr const char* held_name =
#if defined(__SANITIZE_ADDRESS__)
    "live heap";
#else
    "resident";
#endif

bool is_solver(const std::string& screen) {
    return screen == names::Risolutore_proporzioni_classiche ||
           screen == names::Risolutore_proporzioni_continue;
}

struct Slots {
    std::string a, b, c, d;
    static Slots of(const entry::EntryRecord& e) {
        return {e.Esterno_sx_str, e.Interno_sx_str, e.Interno_dx_str, e.Esterno_dx_str};
    }
    bool empty() const { return a.empty() && b.empty() && c.empty() && d.empty(); }
};

std::string copy_of(const std::string& slot) {
    return slot.empty() ? "0" : slot;
}

// Keys a student's keyboard sends: the keypad's, the screens' Enter and
// Escape, and some that nothing takes.
constexpr std::array keys = {"0",     "1",      "2",         "3",      "4",   "5", "6",
                             "7",     "8",      "9",         ".",      "/",   "r", "-",
                             "Enter", "Escape", "Backspace", "Delete", "Tab", "a", "x"};

struct Size {
    int width;
    int height;
};
constexpr Size sizes[] = {{390, 844}, {800, 1280}, {1024, 1366}, {844, 390}};

}  // namespace

class Soak : public AppTest {
  protected:
    void SetUp() override {
        // The settings' links go nowhere instead of starting a browser.
        QDesktopServices::setUrlHandler("https", &urls_, "open");
        QDesktopServices::setUrlHandler("http", &urls_, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void soak(int taps, bool resizing);

  private:
    std::string choose(std::mt19937& random);
    void check_screen(const std::string& opened);
    void check_result_lines();
    void check_solve(const std::string& board, const Slots& before);
    void check_controls_in_window();

    UrlCatcher urls_;
    std::set<std::pair<std::string, std::string>> tapped_;
    std::optional<solving::ResultRecord> last_solve_;
    // Where each control last led, and how often each screen has opened.
    std::map<std::pair<std::string, std::string>, std::string> leads_to_;
    std::map<std::string, int> visits_;
    int solves_ = 0;
    int results_ = 0;
};

// How much more often than other controls a control is picked: like a
// student, the run heads for the solvers, types numbers and ends them, fills a board's empty
// slots and places its x, and asks for the answer mostly once the board is
// full (or, on the classic board, before its x is placed), so it reaches
// every outcome of a solve.
int weight(const std::string& screen, const std::string& control, const Slots& now) {
    const std::string* by_slot[] = {&now.a, &now.b, &now.c, &now.d};
    int xs = 0;
    bool full = true;
    for (const std::string* v : by_slot) {
        xs += *v == "x" ? 1 : 0;
        full = full && !v->empty();
    }
    // The ways to the boards and on to the steps, which a uniform choice
    // among the menus' and settings' controls takes too seldom.
    if (screen == names::Menu_Principale && control == "risolutore") return 3;
    if (screen == names::Menu_risolutore && control != "indietro") return 3;
    if (screen == names::Risultato && control == "passaggi") return 4;
    if (screen == names::Inserimento) {
        if (control == "tasto_invio") return 8;
        if (control.size() == 7 && control.rfind("tasto_", 0) == 0) return 2;  // a digit
        return 1;
    }
    if (!is_board(screen)) return 1;
    // The classic board's message for a missing x comes only from a board without one.
    if (control == "calcola" && screen == names::Risolutore_proporzioni_classiche && xs == 0)
        return full ? 10 : 5;
    if (control == "calcola" || control == "verifica") return full ? 10 : 3;
    if (control.rfind("slot_", 0) == 0) return by_slot[control[5] - 'a']->empty() ? 4 : 1;
    if (control == "posiziona_x" || control.rfind("x_", 0) == 0) return xs == 0 ? 2 : 1;
    return 1;
}

// Mostly a shown control, the ones not yet tapped on this screen first, and
// more often one that last led to a screen seldom seen, so the run spreads
// over every screen; sometimes a key.
std::string Soak::choose(std::mt19937& random) {
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    if (session->bridge().interstitial_shown())
        return chance(80) ? "tap chiudi_annuncio" : "key Escape";
    if (chance(12))
        return std::string("key ") +
               keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
    const QmlScreen& s = *session->platform().current_screen();
    std::vector<std::string> all;
    std::vector<std::string> fresh;
    const Slots now = Slots::of(records().entry);
    for (const screens::ControlDecl& c : s.layout().controls) {
        const QQuickItem* item = s.item(c.name);
        if (!on_screen(item) || !item->isEnabled() || item->width() <= 0 || item->height() <= 0)
            continue;
        int w = weight(s.layout().name, c.name, now);
        if (const auto to = leads_to_.find({s.layout().name, c.name}); to != leads_to_.end())
            w *= 1 + 8 / (1 + visits_[to->second]);
        for (; w > 0; --w) all.push_back(c.name);
        if (!tapped_.count({s.layout().name, c.name})) fresh.push_back(c.name);
    }
    if (all.empty()) return "key Escape";
    const std::vector<std::string>& from = !fresh.empty() && chance(70) ? fresh : all;
    const std::string name =
        from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    tapped_.insert({s.layout().name, name});
    return "tap " + name;
}

// The result screen shows the last solve's record, whole, in one of its two views.
void Soak::check_result_lines() {
    ASSERT_TRUE(last_solve_) << "a result screen before any solve reached it";
    const solving::ResultRecord& r = *last_solve_;
    const solving::ResultRecord& read = results::source_record(records());
    EXPECT_EQ(read.Proporzione, r.Proporzione) << "the screen reads another record";
    EXPECT_EQ(read.x1_centrale, r.x1_centrale);
    EXPECT_EQ(label("Proporzione"), r.Proporzione);
    const bool exact = label("x1_numeratore") == r.x1_numeratore &&
                       label("x1_centrale") == r.x1_centrale &&
                       label("x1_denominatore") == r.x1_denominatore;
    const bool decimal = label("x1_numeratore").empty() &&
                         label("x1_centrale") == r.Risultato_x1_decimale &&
                         label("x1_denominatore").empty();
    EXPECT_TRUE(exact || decimal) << "shown: " << label("x1_numeratore") << " / "
                                  << label("x1_centrale") << " / " << label("x1_denominatore")
                                  << "; last solve: " << r.Proporzione << " -> " << r.x1_centrale
                                  << " or " << r.Risultato_x1_decimale;
}

void Soak::check_screen(const std::string& opened) {
    if (opened == names::Risultato) check_result_lines();
    if (opened == names::Passaggi) {
        ASSERT_TRUE(last_solve_);
        EXPECT_EQ(label("Proporzione"), last_solve_->Proporzione);
    }
    if (is_board(opened)) {
        // Each slot shows what its entry slot holds, or its letter when empty.
        const Slots now = Slots::of(records().entry);
        const std::pair<const char*, std::pair<const std::string*, const char*>> board[] = {
            {"Valore_Esterno_sx", {&now.a, "a"}},
            {"Valore_Interno_sx", {&now.b, "b"}},
            {"Valore_Interno_dx", {&now.c, "c"}},
            {"Valore_Esterno_dx", {&now.d, "d"}},
        };
        for (const auto& [part, slot] : board)
            EXPECT_EQ(label(part), slot.first->empty() ? slot.second : *slot.first)
                << opened << " " << part;
    }
}

// Every solve that reaches an outcome screen leaves the entry slots empty
// (so the next board opens empty), remembers its board, and records the
// proportion as the board held it.
void Soak::check_solve(const std::string& board, const Slots& before) {
    const std::string outcome = screen();
    ASSERT_TRUE(outcome == names::Risultato || outcome == names::Non_posizionata_x ||
                outcome == names::Proporzione_impossibile)
        << "CALCOLA on " << board << " ended on " << outcome;
    EXPECT_TRUE(Slots::of(records().entry).empty()) << "the entry slots outlived a solve";
    EXPECT_EQ(records().scene.Scena_indietro_da_risultato, board);
    const solving::ResultRecord& r = results::source_record(records());
    EXPECT_EQ(r.Proporzione, copy_of(before.a) + "   :   " + copy_of(before.b) + "   =   " +
                                 copy_of(before.c) + "   :   " + copy_of(before.d));
    ++solves_;
    if (outcome == names::Risultato) {
        last_solve_ = r;
        ++results_;
    }
}

// After a resize every shown control of the screen can still be brought
// into the window.
void Soak::check_controls_in_window() {
    const QmlScreen& s = *session->platform().current_screen();
    for (const screens::ControlDecl& c : s.layout().controls) {
        QQuickItem* item = s.item(c.name);
        if (!on_screen(item)) continue;
        EXPECT_GT(item->width(), 0) << s.layout().name << " " << c.name;
        EXPECT_GT(item->height(), 0) << s.layout().name << " " << c.name;
        EXPECT_TRUE(reachable(item))
            << s.layout().name << ": " << c.name << " lies outside the "
            << session->window().width() << "x" << session->window().height() << " window";
    }
}

void Soak::soak(int taps, bool resizing) {
    // A history already full: its screen is as big as it gets from the
    // first visit, so that what the run holds on to is not the history
    // growing but what a leak would leave.
    {
        std::deque<history::HistoryEntry> full(history::History::capacity);
        for (history::HistoryEntry& e : full) {
            e.values = {"x", "9", "12", "30"};
            e.outcome = names::Risultato;
            e.x = history::HistoryEntry::Solved{"18/5", 3.6};
            e.time = "2027-01-03T12:00:00Z";
        }
        const QString file = dir.filePath("data/Proporzioni/proporzioni/history.json");
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(history::write_history(full)));
    }
    start({});  // a fresh install: the first start is part of the run
    std::set<std::string> reached = {screen()};
    std::string opened;
    int step = 0;
    int all_reached_at = 0;
    std::string reached_last;
    QObject::connect(&session->platform(), &QtPlatform::screenOpened, session.get(),
                     [&](const QString& name) {
                         opened = name.toStdString();
                         ++visits_[opened];
                         if (reached.insert(opened).second && reached.size() == names::all.size()) {
                             all_reached_at = step;
                             reached_last = opened;
                         }
                     });
    const char* seed = std::getenv("PROPORZIONI_SOAK_SEED");
    std::mt19937 random(seed != nullptr ? static_cast<unsigned>(std::atoi(seed))
                                        : (resizing ? 4242u : 2024u));
    QElapsedTimer clock;
    clock.start();
    long rss_quarter = 0;
    long rss_end = 0;
    long held_quarter = 0;
    long held_end = 0;
    int resizes = 0;
    for (step = 1; step <= taps; ++step) {
        if (resizing && std::uniform_int_distribution<int>(0, 29)(random) == 0) {
            const Size& z = sizes[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
            ASSERT_EQ(run({QString("size %1x%2").arg(z.width).arg(z.height)}), 0);
            ++resizes;
            check_controls_in_window();
        }
        const std::string before_screen = screen();
        const Slots before = Slots::of(records().entry);
        const std::string line = choose(random);
        frames->forget_tap();
        opened.clear();
        ASSERT_EQ(run({QString::fromStdString(line)}), 0)
            << "step " << step << ": " << line << " on " << before_screen;
        const std::string ran = frames->last_tapped().toStdString();
        if (!opened.empty() && !ran.empty()) leads_to_[{before_screen, ran}] = screen();
        if (ran == "calcola" && is_solver(before_screen)) check_solve(before_screen, before);
        if (ran == "verifica") {
            EXPECT_TRUE(Slots::of(records().entry).empty()) << "a verification kept values";
        }
        if (!opened.empty()) check_screen(screen());
        if (opened.empty() && screen() == names::Risultato) check_result_lines();
        ASSERT_TRUE(errors.empty()) << "step " << step << ": " << line << ": " << errors.front();
        if (HasFailure()) {
            ADD_FAILURE() << "step " << step << ": " << line << " on " << before_screen;
            return;
        }
        if (step == taps / 4) {
            rss_quarter = resident_kib();
            held_quarter = held_kib();
        }
        if (step == taps) {
            rss_end = resident_kib();
            held_end = held_kib();
        }
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    std::printf(
        "soak%s: %d steps in %.1f s, %zu of %zu screens (all by step %d, %s last), %d "
        "solves (%d results), %d resizes; after %d and %d steps: resident %ld and %ld KiB, "
        "%s %ld and %ld KiB\n",
        resizing ? " with resizes" : "", taps, seconds, reached.size(), names::all.size(),
        all_reached_at, reached_last.c_str(), solves_, results_, resizes, taps / 4, taps,
        rss_quarter, rss_end, held_name, held_quarter, held_end);
    for (const std::string_view name : names::all)
        EXPECT_TRUE(reached.count(std::string(name))) << name << " was never reached";
    // The window's size decides the size of its buffers: memory is held to
    // account in the run at one size.
    if (!resizing) {
        EXPECT_LE(static_cast<double>(held_end), 1.10 * static_cast<double>(held_quarter))
            << held_name << " grew from " << held_quarter << " KiB to " << held_end << " KiB";
    }
}

TEST_F(Soak, RandomTapsReachEveryScreenAndKeepTheLabelsTrue) {
    soak(soak_taps(), false);
}

TEST_F(Soak, RandomTapsWhileTheWindowChangesSizeLeaveEveryControlReachable) {
    soak(soak_taps(), true);
}

}  // namespace Orvanti::app::testing
