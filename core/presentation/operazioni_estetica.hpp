#pragma once
// Presentation of term strings: the three-line split of a built-up fraction,
// sign spacing, six-place rounding, and terms of a sum for explanations.
// Works on characters only; the split keeps its result in shared scratch texts.
#include <string>

namespace Orvanti::Operazioni {

// The three lines of a built-up fraction. For a term that is no fraction
// the numerator is the whole term and the bar and the denominator are empty.
struct FractionLines {
    std::string numerator;
    std::string bar;
    std::string denominator;
};

class Operazioni_estetica {
  public:
    Operazioni_estetica() = default;

    // The split the three Ottieni_ operations each take one line of, done once.
    static FractionLines split_fraction(const std::string& termine);

    static std::string Ottieni_numeratore(const std::string& termine);
    static std::string Ottieni_centrale(const std::string& termine);
    static std::string Ottieni_denominatore(const std::string& termine);
    static std::string Sistema_il_segno(const std::string& termine);
    // Sistema_il_segno in place: a text without signs is not copied.
    static void space_signs(std::string& termine);
    static std::string Arrotonda(const std::string& termine);
    // Arrotonda for an answer a student reads: a value that is not zero never
    // comes out as "0". Where six places leave nothing of it, it is written
    // with six significant digits instead ("2.76699E-07"); any other value
    // as Arrotonda writes it. `significant` (when given) tells which.
    static std::string round_answer(const std::string& termine, bool* significant = nullptr);
    static std::string round_answer(double v, bool* significant = nullptr);
    static std::string Sistema_valore_passaggi(const std::string& valore, const std::string& grado,
                                               bool primo_valore);

    // Round a double to six decimals, ties to even; magnitudes of 1e16 or more
    // unchanged. Shared by Arrotonda and the verifier.
    static double round6(double v);

  private:
    static void Divido_in_numeratore_centrale_denominatore(const std::string& Termine);

    static inline std::string numeratore_riduci;
    static inline std::string centrale_riduci;
    static inline std::string denominatore_riduci;
};

}  // namespace Orvanti::Operazioni
