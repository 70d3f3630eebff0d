#pragma once
// The tests' door to the private steps of the term library.
#include <string>

#include "core/arithmetic/operazioni_matematiche.hpp"

namespace Orvanti::Operazioni {

struct Operazioni_matematiche_accesso {
    using M = Operazioni_matematiche;

    static void Sistema_valori(const std::string& Primo, const std::string& Secondo) {
        M::Sistema_valori(Primo, Secondo);
    }
    static void Sistema_bool() { M::Sistema_bool(); }
    static std::string RiduciMinimiTerminiFrazione(const std::string& Uno) {
        return M::RiduciMinimiTerminiFrazione(Uno);
    }
    static std::string Riduci_frazione_di(double numeratore, double denominatore) {
        return M::Riduci_frazione_di(numeratore, denominatore);
    }
    static void RiduciMinimiTermini_2_valori() { M::RiduciMinimiTermini_2_valori(); }
    static void Trova_mcm() { M::Trova_mcm(); }
};

}  // namespace Orvanti::Operazioni
