#pragma once
// Exact arithmetic on term strings: decomposition, reduction to lowest terms,
// the four operations, powers and roots. Static operations over one
// process-wide scratch record, which every operation overwrites before it
// reads it; not reentrant (single UI thread).
#include <array>
#include <string>

#include "core/numbers/number_format_error.hpp"
#include "core/numbers/number_text.hpp"

namespace Orvanti::Operazioni {

class Operazioni_matematiche {
  public:
    Operazioni_matematiche() = delete;

    static double Creo_decimale_da_stringa(const std::string& Valore);

    static std::string Moltiplicazione(const std::string& Valore1, const std::string& Valore2);
    static std::string Divisione(const std::string& Valore1, const std::string& Valore2);
    // Divisione(Moltiplicazione(Valore1, Valore2), Divisore): the same text,
    // or the same failure. A product without roots is not written out and
    // taken apart again; the scratch record then holds the product's operands.
    static std::string Prodotto_diviso(const std::string& Valore1, const std::string& Valore2,
                                       const std::string& Divisore);
    static std::string Somma(const std::string& Valore1, const std::string& Valore2);
    static std::string Sottrazione(const std::string& Valore1, const std::string& Valore2);

    static std::string Radice_quadrata(const std::string& Valore);
    static std::string Radice_cubica(const std::string& Valore);
    static std::string Radice_quarta(const std::string& Valore);
    static std::string Elevazione_al_quadrato(const std::string& Valore);
    static std::string Elevazione_al_cubo(const std::string& Valore);
    static double Radice_cubica_double_di(double Valore_cubo);

    // Scratch record, overwritten by every decomposition.
    static inline bool Radice = false;
    static inline bool Radice1 = false;
    static inline bool Radice2 = false;
    static inline std::string Numeratore1;
    static inline std::string Numeratore2;
    static inline std::string Denominatore1;
    static inline std::string Denominatore2;
    static inline std::string Radice_interna1;
    static inline std::string Radice_interna2;
    static inline std::array<double, 2> Vettore{0.0, 0.0};
    static inline double mcm = 0.0;

  private:
    // Tests reach the private steps through this one door.
    friend struct Operazioni_matematiche_accesso;

    static void Sistema_valori(const std::string& Primo, const std::string& Secondo);
    static void Sistema_bool();
    static std::string RiduciMinimiTerminiFrazione(const std::string& Uno);
    // RiduciMinimiTerminiFrazione(FormatNumber(n) + "/" + FormatNumber(d)),
    // without writing the text and splitting it again.
    static std::string Riduci_frazione_di(double numeratore, double denominatore);
    // The pair Riduci_frazione_di writes, left reduced in Vettore.
    static void Riduci_valori_scritti(double numeratore, double denominatore);
    static void RiduciMinimiTermini_2_valori();
    // Puts the pair in Vettore with the sign on the numerator and reduces it;
    // a zero or unreadable denominator fails, naming `termine`.
    static void Riduci_coppia(double numeratore, double denominatore, const std::string& termine);
    static void Trova_mcm();
    // Coefficient written before a root part: "- " for -1, empty for 1, else
    // the reduced fraction, in parentheses when it has a bar.
    static std::string Coefficiente(double numeratore, double denominatore);
    // Shared body of Somma (segno +1) and Sottrazione (segno -1).
    static std::string Somma_algebrica(const std::string& Valore1, const std::string& Valore2,
                                       int segno);
    // Shared body of the three root extractions (index 2, 3 or 4).
    static std::string Radice_di_indice(const std::string& Valore, int indice);
};

// Test-only access to the private steps (defined in the tests).
struct Operazioni_matematiche_accesso;

}  // namespace Orvanti::Operazioni
