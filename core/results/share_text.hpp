#pragma once
// What a screen shares: the problem and its answer as one maths tree, in the
// shown language, and that tree written as plain text, MathML and LaTeX.
// The result screen shares the proportion and x ("x : 9 = 12 : 30 → x =
// 18/5 = 3.6"), the steps screen its formulas under their numbered
// sentences, the checker the proportion, its verdict and the products.
#include <array>
#include <string>
#include <string_view>

#include "core/platform/platform.hpp"
#include "core/presentation/math_node.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::results {

// The last solve's proportion and x: exact, then decimal where they differ
// ("=" where the decimal is the value, "≈" where it is rounded); a
// continued proportion's other root on a line of its own.
presentation::MathNode result_share(const session::Session& session, std::string_view lingua);

// The steps screen as shown: its labels' texts.
struct StepsShown {
    std::string proportion;
    struct Step {
        std::string comment;
        std::string numerator;
        std::string central;
        std::string denominator;
    };
    std::array<Step, 2> steps;
};
presentation::MathNode steps_share(const StepsShown& shown);

// The last check: the proportion, the verdict's sentence in `lingua`'s
// dictionary (as `platform` reads the stored language) and the products.
presentation::MathNode check_share(const solving::VerifierRecord& record,
                                   const platform::Platform& platform);

// The tree in the three forms the device is given.
platform::SharedAnswer written_answer(const presentation::MathNode& tree);

// "also x = −6 satisfies it" in `lingua` after a continued solve whose x is
// not zero; empty otherwise.
std::string other_root(const session::Session& session, std::string_view lingua);

}  // namespace Orvanti::results
