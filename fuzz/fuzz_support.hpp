#pragma once
// Shared pieces of the fuzz targets: splitting the input into operands and
// a per-call time limit that re-measures before it reports, so that a busy
// machine does not make a slow call out of a fast one.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Orvanti::fuzz {

// Operands are separated by the byte 0x00 (so any other text, invalid UTF-8
// included, can be an operand).
inline std::vector<std::string> split_operands(const std::uint8_t* data, std::size_t size,
                                               std::size_t max_parts) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < max_parts) {
            parts.emplace_back();
        } else {
            parts.back().push_back(static_cast<char>(data[i]));
        }
    }
    return parts;
}

inline constexpr std::chrono::milliseconds call_limit{10};

// Runs `call` and, when it took longer than the limit, runs it twice more;
// only a call that is slow every time is reported (abort, so libFuzzer saves it).
template <class F>
void within_time_limit(const char* what, F&& call) {
    using clock = std::chrono::steady_clock;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto start = clock::now();
        call();
        if (clock::now() - start <= call_limit) return;
    }
    std::fprintf(stderr, "slow call: %s took more than %lld ms three times\n", what,
                 static_cast<long long>(call_limit.count()));
    std::abort();
}

}  // namespace Orvanti::fuzz
