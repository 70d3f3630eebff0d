#pragma once
// Classic proportion solver behind the calculate control: solves
// a : b = c : d for its one x, exactly and in decimals, into the classic
// result record, and opens the outcome screen.
#include <string>

#include "core/platform/component.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::solving {

class Risolvi_proporzioni : public platform::Component,
                            public ResultRecordFields<Risolvi_proporzioni> {
  public:
    void Risolvi_proporzione();
    void Cancella();

    static void registra(platform::Registry& registry);

  private:
    void Scrivi_valori();
    void Verifica_bool();
};

}  // namespace Orvanti::solving
