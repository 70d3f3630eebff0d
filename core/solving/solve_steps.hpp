#pragma once
// The steps that the classic and the continued solver, and partly the
// verifier, share: copying the entry slots, writing the proportion, laying
// the result out for display and finishing with the outcome screen.
#include <string>
#include <string_view>

#include "core/entry/entry_record.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::solving {

// Copies the four entry slots, an empty one as "0", and converts every copy
// that is not "x" to its decimal value (0 for "x").
void copy_entry_slots(const entry::EntryRecord& entry, CopiedValues& values);

// True when an entry slot itself (before "0" stands in for an empty one)
// holds ".", "," or "√": then only the decimal result exists.
bool entry_slots_hold_decimal(const entry::EntryRecord& entry);

// a   :   b   =   c   :   d, from the copies.
std::string written_proportion(const CopiedValues& values);

// How many positions hold the unknown "x".
int x_count(const CopiedValues& values);
bool holds_no_x(const CopiedValues& values);

// Which positions hold a value whose number is zero, however it is written:
// "0", "-0", "0.0", "0/5", or an empty slot. The "x" is no value and never zero.
struct Zeros {
    bool a = false;
    bool b = false;
    bool c = false;
    bool d = false;
};
Zeros zeros_of(const CopiedValues& values);

// True when a value that is not "x" has no finite number: a zero denominator
// ("3/0") or the root of a negative number ("√-4"). No proportion holds one.
bool holds_non_finite(const CopiedValues& values);

// Puts the exact term and the written decimal value into the result texts.
void write_solution(ResultRecord& record, const Solution& solution);

// Empties the four result texts, as every solve does first.
void clear_result_texts(ResultRecord& record);

// Splits a fractional exact value over three lines, rounds the decimal
// value, spaces the signs and puts the line heads in front.
void lay_out_result(ResultRecord& record);

// Empties the session's entry slots, remembers the solver screen for the way
// back and opens the outcome screen.
void finish_solve(session::Session& session, std::string_view outcome);

}  // namespace Orvanti::solving
