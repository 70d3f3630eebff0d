#pragma once
// The result record that the result and steps screens show: the classic one
// after a solve on the classic screen, the continued one after anything else.
#include "core/solving/result_record.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::results {

// True after a solve on the classic screen.
bool source_is_classic(const session::Session& session);
const solving::ResultRecord& source_record(const session::Session& session);

}  // namespace Orvanti::results
