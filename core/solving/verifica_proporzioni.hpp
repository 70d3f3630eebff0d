#pragma once
// Proportion verifier behind the verify control: decides whether a fully
// given a : b = c : d holds and writes the proportion and its verdict into
// the screen's result label; its record is its session's (session().verifier).
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"
#include "core/solving/result_record.hpp"
#include "core/solving/verdict.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::solving {

class Verifica_proporzioni : public platform::Component {
  public:
    platform::Label* Esterno_sx_text = nullptr;
    platform::Label* Esterno_dx_text = nullptr;
    platform::Label* Interno_sx_text = nullptr;
    platform::Label* Interno_dx_text = nullptr;
    platform::Label* Risultato = nullptr;

    // Verdicts, as dictionary keys.
    static constexpr const char* verdict_impossible = "La proporzione è impossibile";
    static constexpr const char* verdict_holds = "La proporzione è corretta  ✓";
    static constexpr const char* verdict_fails = "La proporzione è errata  X";
    // The dictionary key of a verdict; empty for `none`.
    static const char* key_of(Verdict v);

    void Verifica_proporzione();
    void Cancella();

    static void registra(platform::Registry& registry);

  private:
    void Scrivi_valori();
};

}  // namespace Orvanti::solving
