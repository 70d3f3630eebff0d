#pragma once
// What a solve or a check leaves in the history: the entry slots as they
// are when it ends (before it empties them), where it went and what came
// of it, at the calendar's time.
#include <string_view>

#include "core/entry/written_board.hpp"
#include "core/solving/result_record.hpp"
#include "core/solving/verdict.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::history {

// A solve on the board of `kind` that opens `outcome`; `x` is what it
// computed (read only for "Risultato").
void keep_solve(session::Session& session, entry::BoardKind kind, std::string_view outcome,
                const solving::Solution& x);
// A check with its verdict.
void keep_check(session::Session& session, solving::Verdict verdict);

}  // namespace Orvanti::history
