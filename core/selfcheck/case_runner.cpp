/*
 * Drives the shared entry slots with fixed cases and logs one verdict for each.
 */
#include "core/selfcheck/case_runner.hpp"

#include "core/entry/inserimento.hpp"
#include "core/platform/platform.hpp"

namespace Orvanti::selfcheck {

void set_entry_slots(const EntryValues& v) {
    entry::Inserimento::set_entry_slots(v.a, v.b, v.c, v.d);
}

void log_outcome(bool correct) {
    if (correct) {
        LogInfo("Corretto");
    } else {
        LogError("Errato");
    }
}

void run_solver_cases(const char* heading, std::span<const SolverCase> cases,
                      const std::function<void()>& solve, const solving::ResultRecord& record) {
    LogWarning(heading);
    // The slots must be filled before solve runs, and the record is held by reference so that each
    // comparison sees what that solve just wrote.
    for (const SolverCase& c : cases) {
        set_entry_slots(c.values);
        solve();
        // All four texts must match: a right decimal beside a different numerator still logs
        // Errato.
        log_outcome(record.x1_numeratore == c.x1_numeratore &&
                    record.x1_centrale == c.x1_centrale &&
                    record.x1_denominatore == c.x1_denominatore &&
                    record.Risultato_x1_decimale == c.Risultato_x1_decimale);
    }
}

}  // namespace Orvanti::selfcheck
