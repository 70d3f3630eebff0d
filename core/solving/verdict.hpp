#pragma once
// The verifier's verdict as front ends read it: from the record, never
// parsed back out of the translated sentence. Kept apart from the verifier
// so that a front end can name a verdict without taking in the records.
#include <string_view>

namespace Orvanti::platform {
class Platform;
}

namespace Orvanti::solving {

// What the last verification decided; `none` before the first one.
enum class Verdict { none, correct, wrong, impossible };

// The verdict as front ends name it to scripts and screens: "correct",
// "wrong", "impossible"; empty for `none`.
std::string_view verdict_name(Verdict v);

// The verdict a verifier label shows: the last verification's (`last`),
// while `shown` still ends with its sentence in the language stored in
// `preferences`, else `none`. Front ends colour and mark the verdict by it
// rather than by reading the sentence.
Verdict verdict_shown(std::string_view shown, Verdict last, const platform::Platform& preferences);

}  // namespace Orvanti::solving
