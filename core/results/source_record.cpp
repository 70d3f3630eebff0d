/*
 * Chooses between the two solvers' records by comparing the remembered scene with the classic
 * screen's name. The record is returned by reference, so callers read the solver's own data and
 * not a copy.
 */
#include "core/results/source_record.hpp"

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"

namespace Orvanti::results {

bool source_is_classic() {
    return navigation::Scene::Scena_indietro_da_risultato ==
           navigation::screen_names::Risolutore_proporzioni_classiche;
}

const solving::ResultRecord& source_record() {
    if (source_is_classic()) return solving::Risolvi_proporzioni::record;
    return solving::Risolvi_proporzioni_continue::record;
}

}  // namespace Orvanti::results
