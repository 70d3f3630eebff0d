#pragma once
// Proportion verifier behind the verify control: decides whether a fully
// given a : b = c : d holds and writes the proportion and its verdict into
// the screen's result label.
#include <string>
#include <string_view>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"
#include "core/solving/result_record.hpp"
#include "core/solving/verdict.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::solving {

// The verifier record: the copies of the last verification and its verdict,
// which front ends read instead of the translated sentence.
struct VerifierRecord : CopiedValues {
    Verdict verdict = Verdict::none;
};

class Verifica_proporzioni : public platform::Component {
  public:
    platform::Label* Esterno_sx_text = nullptr;
    platform::Label* Esterno_dx_text = nullptr;
    platform::Label* Interno_sx_text = nullptr;
    platform::Label* Interno_dx_text = nullptr;
    platform::Label* Risultato = nullptr;

    // Verifier record, one per process; the names below are its fields.
    static inline VerifierRecord record;
    static inline std::string& Esterno_sx_str = record.Esterno_sx_str;
    static inline std::string& Esterno_dx_str = record.Esterno_dx_str;
    static inline std::string& Interno_sx_str = record.Interno_sx_str;
    static inline std::string& Interno_dx_str = record.Interno_dx_str;
    static inline double& Esterno_sx = record.Esterno_sx;
    static inline double& Esterno_dx = record.Esterno_dx;
    static inline double& Interno_sx = record.Interno_sx;
    static inline double& Interno_dx = record.Interno_dx;
    static inline Verdict& verdict = record.verdict;
    static void reset_record() { record = {}; }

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
