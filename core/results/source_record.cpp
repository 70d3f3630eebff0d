#include "core/results/source_record.hpp"

#include "core/navigation/screen_names.hpp"
#include "core/session/session.hpp"

namespace Orvanti::results {

bool source_is_classic(const session::Session& session) {
    return session.scene.Scena_indietro_da_risultato ==
           navigation::screen_names::Risolutore_proporzioni_classiche;
}

const solving::ResultRecord& source_record(const session::Session& session) {
    if (source_is_classic(session)) return session.classic;
    return session.continued;
}

}  // namespace Orvanti::results
