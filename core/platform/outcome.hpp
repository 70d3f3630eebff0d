#pragma once
// What became of a handler, an operation run by name or a tap: done, or the
// kind of failure, so a front end can tell the student's number-format
// error from a fault in the app or a name that does not exist.
#include <exception>
#include <string>

namespace Orvanti::platform {

enum class Failure {
    None,
    NumberFormat,  // a value that is not a number: the student's error, not the app's
    Fault,         // any other exception that left a handler
    UnknownName,   // no such control, component or operation
    Hidden,        // the control exists but is not shown
};

struct Outcome {
    Failure failure = Failure::None;
    std::string message;

    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }
};

// What an exception that left a handler means (NumberFormat or Fault),
// handed in by whoever knows the thrower's exception types.
using FailureKind = Failure (*)(const std::exception&);

// The first of two outcomes that failed, or the second when neither did.
inline Outcome first_failure(const Outcome& first, const Outcome& second) {
    return first.ok() ? second : first;
}

}  // namespace Orvanti::platform
