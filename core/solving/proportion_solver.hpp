#pragma once
// What the classic and the continued solver share: one result record each
// in the session, and the steps every solve runs in the same order. A
// solver supplies only its record (`record_in`), its routing (`outcome_of`)
// and its computation (`solution_of`).
#include <string>
#include <string_view>

#include "core/history/keeping.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/component.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"
#include "core/solving/result_record.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

template <class Solver>
class ProportionSolver : public platform::Component {
  public:
    void Risolvi_proporzione() {
        SolveRecord& r = record();
        clear_result_texts(r);
        r.solved_x = {};
        Scrivi_valori();
        Verifica_bool();
        r.Proporzione = written_proportion(r);
        const std::string_view outcome = Solver::outcome_of(r);
        if (outcome == navigation::screen_names::Risultato) {
            r.solved_x = Solver::solution_of(r);
            write_solution(r, r.solved_x);
            lay_out_result(r);
        }
        // Kept while the entry slots still hold what was typed.
        history::keep_solve(session(), Solver::board_kind, outcome, r.solved_x);
        finish_solve(session(), outcome);
    }

    void Cancella() { session().entry.clear_entry_slots(); }

    // This solver's result record in its session.
    SolveRecord& record() const { return Solver::record_in(session()); }

    static void registra(platform::Registry& registry, const std::string& kind) {
        registry.add<Solver>(kind)
            .operation("Risolvi_proporzione", &Solver::Risolvi_proporzione)
            .operation("Cancella", &Solver::Cancella);
    }

  private:
    void Scrivi_valori() { copy_entry_slots(session().entry, record()); }
    void Verifica_bool() { record().decimale_totale = entry_slots_hold_decimal(session().entry); }
};

}  // namespace Orvanti::solving
