#pragma once
// What the classic and the continued solver share: one result record each,
// and the steps every solve runs in the same order. A solver supplies only
// its routing (`outcome_of`) and its computation (`solution_of`).
#include <string>
#include <string_view>

#include "core/entry/inserimento.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/component.hpp"
#include "core/platform/registry.hpp"
#include "core/solving/result_record.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

template <class Solver>
class ProportionSolver : public platform::Component, public ResultRecordFields<Solver> {
  public:
    void Risolvi_proporzione() {
        ResultRecord& r = this->record;
        clear_result_texts(r);
        this->solved_x = {};
        Scrivi_valori();
        Verifica_bool();
        r.Proporzione = written_proportion(r);
        const std::string_view outcome = Solver::outcome_of(r);
        if (outcome == navigation::screen_names::Risultato) {
            this->solved_x = Solver::solution_of(r);
            write_solution(r, this->solved_x);
            lay_out_result(r);
        }
        finish_solve(outcome);
    }

    void Cancella() { entry::Inserimento::clear_entry_slots(); }

    static void registra(platform::Registry& registry, const std::string& kind) {
        registry.add<Solver>(kind)
            .operation("Risolvi_proporzione", &Solver::Risolvi_proporzione)
            .operation("Cancella", &Solver::Cancella);
    }

  private:
    void Scrivi_valori() { copy_entry_slots(this->record); }
    void Verifica_bool() { this->record.decimale_totale = entry_slots_hold_decimal(); }
};

}  // namespace Orvanti::solving
