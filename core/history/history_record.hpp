#pragma once
// One entry of the student's history: a solve that reached an outcome
// screen, or a check. What it keeps is enough to reopen its board and to
// say what came of it; the screen writes the rest from it.
#include <optional>
#include <string>

#include "core/entry/written_board.hpp"
#include "core/solving/verdict.hpp"

namespace Orvanti::history {

struct HistoryEntry {
    entry::BoardKind kind = entry::BoardKind::classic;
    // The entry slots as they were when it ran: "x" where the unknown
    // stood, "" for a slot left empty.
    entry::BoardValues values;
    // The screen the solve opened ("Risultato", "Non_posizionata_x",
    // "Proporzione_impossibile"), or the checker's for a check.
    std::string outcome;
    // x of a solve that reached "Risultato": the exact term as the
    // arithmetic writes it and the decimal value, each absent when it was
    // not computed (a decimal-only solve has no exact term).
    struct Solved {
        std::optional<std::string> exact;
        std::optional<double> decimal;
        friend bool operator==(const Solved&, const Solved&) = default;
    };
    std::optional<Solved> x;
    // A check's verdict; none for a solve.
    solving::Verdict verdict = solving::Verdict::none;
    // When it ran, in UTC: "2027-01-03T12:12:33Z".
    std::string time;

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

}  // namespace Orvanti::history
