#pragma once
// The process-wide records start with their initial values when a process
// starts; tests that share one process put them back between cases.
namespace Orvanti::testing {

void reset_process_state();

}  // namespace Orvanti::testing
