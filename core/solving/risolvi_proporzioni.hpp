#pragma once
// Classic proportion solver behind the calculate control: solves
// a : b = c : d for its one x, exactly and in decimals, into the classic
// result record, and opens the outcome screen.
#include <string_view>

#include "core/entry/written_board.hpp"
#include "core/solving/proportion_solver.hpp"

namespace Orvanti::solving {

class Risolvi_proporzioni : public ProportionSolver<Risolvi_proporzioni> {
  public:
    static void registra(platform::Registry& registry);

    // The classic result record of a session.
    static SolveRecord& record_in(session::Session& session) { return session.classic; }
    // The board its solves are kept under in the history.
    static constexpr entry::BoardKind board_kind = entry::BoardKind::classic;

    // The outcome screen for these copies: a missing x, a refused value, or a result.
    static std::string_view outcome_of(const CopiedValues& values);
    // The result for a record that `outcome_of` leads to "Risultato".
    static Solution solution_of(const ResultRecord& record);
};

}  // namespace Orvanti::solving
