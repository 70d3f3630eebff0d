#pragma once
// The process-wide records (entry slots, slot selection, result records,
// navigation memory, ad state, the arithmetic's and the layout's scratch)
// start with their initial values when a process starts. A host that runs
// several sessions in one process puts them back between sessions, and
// every host releases what holds platform objects before it goes away.
namespace Orvanti {

// Every record back to its initial value; each record resets itself.
void reset_process_records();

// Releases the records' handles to platform objects (the ad views), which
// must not outlive the platform that made them.
void release_process_records();

}  // namespace Orvanti
