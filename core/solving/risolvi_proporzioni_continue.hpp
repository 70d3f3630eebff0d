#pragma once
// Continued proportion solver behind the calculate control: solves
// a : x = x : d or x : b = c : x as the square root of the given pair's
// product into the continued result record, and opens the outcome screen.
#include <string>

#include "core/platform/component.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::solving {

class Risolvi_proporzioni_continue : public platform::Component,
                                     public ResultRecordFields<Risolvi_proporzioni_continue> {
  public:
    void Risolvi_proporzione();
    void Cancella();

    static void registra(platform::Registry& registry);

  private:
    void Scrivi_valori();
    void Verifica_bool();
};

}  // namespace Orvanti::solving
