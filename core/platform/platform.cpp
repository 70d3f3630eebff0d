#include "core/platform/platform.hpp"

#include <cstdio>
#include <exception>
#include <utility>

namespace Orvanti::platform {

Outcome run_handler(Platform& platform, const std::function<void()>& handler, FailureKind kind) {
    Outcome outcome;
    try {
        handler();
        return outcome;
    } catch (const std::exception& e) {
        const Failure failure = kind != nullptr ? kind(e) : Failure::Fault;
        outcome = {failure == Failure::None ? Failure::Fault : failure, e.what()};
    } catch (...) {
        outcome = {Failure::Fault, "unknown error in a handler"};
    }
    platform.log_error(outcome.message);
    return outcome;
}

// Cuts to whole 100 ns ticks and lets hours run past 24. 3723.5 s is 37,235,000,000 ticks: 3723
// seconds and 5,000,000 ticks over, giving "01:02:03.5000000".
std::string FormatDuration(std::chrono::nanoseconds elapsed) {
    using namespace std::chrono;
    const bool negative = elapsed.count() < 0;
    const auto ticks = (negative ? -elapsed.count() : elapsed.count()) / 100;  // 100 ns units
    const long long total_seconds = ticks / 10'000'000;
    const long long fraction = ticks % 10'000'000;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld.%07lld", negative ? "-" : "",
                  total_seconds / 3600, (total_seconds / 60) % 60, total_seconds % 60, fraction);
    return buf;
}

}  // namespace Orvanti::platform
