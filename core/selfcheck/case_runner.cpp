#include "core/selfcheck/case_runner.hpp"

#include "core/platform/platform.hpp"
#include "core/session/session.hpp"

namespace Orvanti::selfcheck {

void set_entry_slots(session::Session& session, const EntryValues& v) {
    session.entry.set_entry_slots(v.a, v.b, v.c, v.d);
}

void log_outcome(session::Session& session, bool correct) {
    if (correct) {
        session.platform().log_info("Corretto");
    } else {
        session.platform().log_error("Errato");
    }
}

void run_solver_cases(session::Session& session, const char* heading,
                      std::span<const SolverCase> cases, const std::function<void()>& solve,
                      const solving::ResultRecord& record) {
    session.platform().log_warning(heading);
    for (const SolverCase& c : cases) {
        set_entry_slots(session, c.values);
        solve();
        log_outcome(session, record.x1_numeratore == c.x1_numeratore &&
                                 record.x1_centrale == c.x1_centrale &&
                                 record.x1_denominatore == c.x1_denominatore &&
                                 record.Risultato_x1_decimale == c.Risultato_x1_decimale);
    }
}

}  // namespace Orvanti::selfcheck
