#pragma once
// What the three testers share: driving the entry slots, finding the
// component under test, and logging each case's outcome.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/platform/registry.hpp"
#include "core/selfcheck/self_test_cases.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::selfcheck {

// Sets the session's entry slots a, b, c and d, in this order.
void set_entry_slots(session::Session& session, const EntryValues& values);

// "Corretto" as information, "Errato" as an error, in the session's log.
void log_outcome(session::Session& session, bool correct);

// Logs the heading, then runs every case through `solve` and compares the
// solver's record with the case's expected texts.
void run_solver_cases(session::Session& session, const char* heading,
                      std::span<const SolverCase> cases, const std::function<void()>& solve,
                      const solving::ResultRecord& record);

// The component of the given kind that an element carries. A panel that lacks
// it is a layout fault; the handler boundary reports it.
template <class T>
T& carried(platform::Element* element, std::string_view kind) {
    return platform::required_component<T>(element, kind, "self-test");
}

}  // namespace Orvanti::selfcheck
