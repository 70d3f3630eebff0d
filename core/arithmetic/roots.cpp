// Powers and exact roots of term strings.
#include <cmath>
#include <string>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/arithmetic/power_factor.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::Operazioni {

namespace {

std::string root_sign(int indice) {
    if (indice == 3) return "³√";
    if (indice == 4) return "⁴√";
    return "√";
}

// Takes the indice-th powers out of a numerator or denominator field and
// returns the coefficient they make, as its written text reads back. The
// field is rewritten only when a factor leaves, so an untouched field keeps
// the text it was typed with.
double extract_factors(std::string& campo, int indice, double coefficiente_iniziale) {
    const PowerFactor parts = extract_power_factor(ParseNumber(campo), indice);
    if (parts.coefficient != 1.0) campo = FormatNumber(parts.remaining);
    return FormattedValue(coefficiente_iniziale * parts.coefficient);
}

}  // namespace

std::string Operazioni_matematiche::Radice_di_indice(const std::string& Valore, int indice) {
    Sistema_valori(Valore, "");
    double segno = 1.0;
    // Only the odd root takes a negative numerator's sign outside; the even
    // roots keep it under the root, and a denominator's sign stays in any case.
    if (indice == 3 && ParseNumber(Numeratore1) < 0) {
        Numeratore1 = FormatNumber(std::fabs(ParseNumber(Numeratore1)));
        segno = -1.0;
    }
    const double k_num = extract_factors(Numeratore1, indice, segno);
    const double k_den = extract_factors(Denominatore1, indice, 1.0);
    const bool radicando_uno = ParseNumber(Numeratore1) / ParseNumber(Denominatore1) == 1.0;
    if (radicando_uno && Radice_interna1.empty()) return Riduci_frazione_di(k_num, k_den);
    const double k = k_num / k_den;
    std::string testo = root_sign(indice);
    if (k == -1.0) {
        testo = "- " + testo;
    } else if (k != 1.0) {
        testo = "(" + Riduci_frazione_di(k_num, k_den) + ")" + testo;
    }
    if (!radicando_uno) {
        testo = text::replace_all(testo, "√", "√(") +
                RiduciMinimiTerminiFrazione(Numeratore1 + "/" + Denominatore1) + ")";
    }
    if (!Radice_interna1.empty()) {
        testo = text::replace_all(testo, "√", "√(") + Radice_interna1 + ")";
    }
    return testo;
}

std::string Operazioni_matematiche::Radice_quadrata(const std::string& Valore) {
    return Radice_di_indice(Valore, 2);
}

std::string Operazioni_matematiche::Radice_cubica(const std::string& Valore) {
    return Radice_di_indice(Valore, 3);
}

std::string Operazioni_matematiche::Radice_quarta(const std::string& Valore) {
    return Radice_di_indice(Valore, 4);
}

std::string Operazioni_matematiche::Elevazione_al_quadrato(const std::string& Valore) {
    return RiduciMinimiTerminiFrazione(Moltiplicazione(Valore, Valore));
}

std::string Operazioni_matematiche::Elevazione_al_cubo(const std::string& Valore) {
    return RiduciMinimiTerminiFrazione(Moltiplicazione(Moltiplicazione(Valore, Valore), Valore));
}

double Operazioni_matematiche::Radice_cubica_double_di(double Valore_cubo) {
    constexpr double kUnTerzo = 0.3333333333333333;
    double r = Valore_cubo;  // a NaN stays itself
    if (Valore_cubo < 0) {
        r = -std::pow(std::fabs(Valore_cubo), kUnTerzo);
    } else if (Valore_cubo >= 0) {
        r = std::pow(Valore_cubo, kUnTerzo);
    }
    return ParseNumber(Operazioni_estetica::Arrotonda(FormatNumber(r)));
}

}  // namespace Orvanti::Operazioni
