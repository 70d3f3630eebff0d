#pragma once
// Proportion verifier behind the verify control: decides whether a fully
// given a : b = c : d holds and writes the proportion and its verdict into
// the screen's result label; its record is its session's (session().verifier).
#include <string>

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
    // Under the verdict, the cross products it rests on; and the group of
    // the share control, shown once there is a verdict to share.
    platform::Label* Prodotti = nullptr;
    platform::Element* Condivisione = nullptr;

    // Verdicts, as dictionary keys.
    static constexpr const char* verdict_impossible = "La proporzione è impossibile";
    static constexpr const char* verdict_holds = "La proporzione è corretta  ✓";
    static constexpr const char* verdict_fails = "La proporzione è errata  X";
    // The dictionary key of a verdict; empty for `none`.
    static const char* key_of(Verdict v);
    // The two cross products a · d and b · c, each as its factors as typed
    // and its value rounded as the verdict rounds: "3 · 20 = 60   4 · 15 =
    // 60" for a proportion that holds, "3 · 20 = 60 ≠ 4 · 16 = 64" for one
    // that does not; empty for an impossible one or none.
    static std::string products_of(const VerifierRecord& record);

    void Verifica_proporzione();
    void Cancella();

    static void registra(platform::Registry& registry);

  private:
    void Scrivi_valori();
};

}  // namespace Orvanti::solving
