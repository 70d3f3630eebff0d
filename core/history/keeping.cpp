#include "core/history/keeping.hpp"

#include <chrono>
#include <utility>

#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/platform.hpp"
#include "core/session/session.hpp"

namespace Orvanti::history {

namespace {

namespace names = navigation::screen_names;

HistoryEntry entry_now(session::Session& session, entry::BoardKind kind, std::string_view outcome) {
    const entry::EntryRecord& slots = session.entry;
    HistoryEntry e;
    e.kind = kind;
    e.values = {slots.Esterno_sx_str, slots.Interno_sx_str, slots.Interno_dx_str,
                slots.Esterno_dx_str};
    e.outcome = std::string(outcome);
    const auto since_epoch = session.platform().wall_clock().time_since_epoch();
    e.time = utc_time(std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count());
    return e;
}

}  // namespace

void keep_solve(session::Session& session, entry::BoardKind kind, std::string_view outcome,
                const solving::Solution& x) {
    HistoryEntry e = entry_now(session, kind, outcome);
    if (outcome == names::Risultato) {
        HistoryEntry::Solved solved;
        if (!x.exact.empty()) solved.exact = x.exact;
        solved.decimal = x.decimal;
        e.x = solved;
    }
    session.history.add(std::move(e));
}

void keep_check(session::Session& session, solving::Verdict verdict) {
    HistoryEntry e = entry_now(session, entry::BoardKind::check, names::Verificatore_proporzioni);
    e.verdict = verdict;
    session.history.add(std::move(e));
}

}  // namespace Orvanti::history
