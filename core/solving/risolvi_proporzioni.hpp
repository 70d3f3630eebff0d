#pragma once
// Classic proportion solver behind the calculate control: solves
// a : b = c : d for its one x, exactly and in decimals, into the classic
// result record, and opens the outcome screen.
#include <string_view>

#include "core/solving/proportion_solver.hpp"

namespace Orvanti::solving {

class Risolvi_proporzioni : public ProportionSolver<Risolvi_proporzioni> {
  public:
    static void registra(platform::Registry& registry);

  private:
    friend class ProportionSolver<Risolvi_proporzioni>;
    static std::string_view outcome_of(const CopiedValues& values);
    static void compute(ResultRecord& record);
};

}  // namespace Orvanti::solving
