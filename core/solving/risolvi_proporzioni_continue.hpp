#pragma once
// Continued proportion solver behind the calculate control: solves
// a : x = x : d or x : b = c : x as the square root of the given pair's
// product into the continued result record, and opens the outcome screen.
#include <string_view>

#include "core/entry/written_board.hpp"
#include "core/solving/proportion_solver.hpp"

namespace Orvanti::solving {

class Risolvi_proporzioni_continue : public ProportionSolver<Risolvi_proporzioni_continue> {
  public:
    static void registra(platform::Registry& registry);

    // The continued result record of a session.
    static SolveRecord& record_in(session::Session& session) { return session.continued; }
    // The board its solves are kept under in the history.
    static constexpr entry::BoardKind board_kind = entry::BoardKind::continued;

    // The outcome screen for these copies: a missing x, a refused value, or a result.
    static std::string_view outcome_of(const CopiedValues& values);
    // The result for a record that `outcome_of` leads to "Risultato".
    static Solution solution_of(const ResultRecord& record);
};

}  // namespace Orvanti::solving
