#include "core/results/share_text.hpp"

#include <cmath>
#include <utility>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/localisation/app_words.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/numbers/number_text.hpp"
#include "core/presentation/latex.hpp"
#include "core/presentation/mathml.hpp"
#include "core/presentation/plain_math.hpp"
#include "core/presentation/typesetter.hpp"
#include "core/results/source_record.hpp"
#include "core/session/session.hpp"
#include "core/solving/solve_steps.hpp"
#include "core/solving/verifica_proporzioni.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::results {

using presentation::MathKind;
using presentation::MathNode;
using presentation::typeset;

namespace {

MathNode text_node(std::string text) {
    MathNode n;
    n.kind = MathKind::Text;
    n.text = std::move(text);
    return n;
}

// "x = value" as the result lines write it, its value; null for a head
// with nothing after it.
const MathNode* value_of(const MathNode& line) {
    if (line.kind != MathKind::Relation || line.children.size() != 2) return nullptr;
    const MathNode& value = line.children.back();
    return presentation::is_empty(value) ? nullptr : &value;
}

// Whether the shown decimal is the exact value itself, not its rounding.
bool decimal_is_exact(const solving::SolveRecord& r) {
    if (r.solved_x.exact.empty()) return true;
    try {
        const double exact =
            Operazioni::Operazioni_matematiche::Creo_decimale_da_stringa(r.solved_x.exact);
        std::string shown = r.Risultato_x1_decimale.substr(solving::result_prefix.size());
        return Operazioni::FormatNumber(exact) == text::remove_all(shown, " ");
    } catch (const std::exception&) {
        return true;
    }
}

// x = exact = decimal, or x = the one value there is.
MathNode answer_of(const solving::SolveRecord& r) {
    MathNode answer = typeset(r.Risultato_x1_decimale);
    if (r.decimale_totale || r.x1_centrale == r.Risultato_x1_decimale) return answer;
    MathNode exact =
        presentation::typeset_built_up(r.x1_numeratore, r.x1_centrale, r.x1_denominatore);
    const MathNode* decimal = value_of(answer);
    if (value_of(exact) == nullptr || decimal == nullptr) return exact;
    exact.children.push_back(*decimal);
    exact.operators.push_back(decimal_is_exact(r) ? "=" : "≈");
    return exact;
}

// Two relations as one: "x : 9 = 12 : 30 → x = 18/5".
MathNode leading_to(MathNode problem, MathNode answer) {
    if (problem.kind != MathKind::Relation || answer.kind != MathKind::Relation) {
        MathNode lines;
        lines.kind = MathKind::Lines;
        lines.children = {std::move(problem), std::move(answer)};
        return lines;
    }
    problem.operators.push_back("→");
    for (std::size_t i = 0; i < answer.children.size(); ++i) {
        if (i > 0) problem.operators.push_back(answer.operators[i - 1]);
        problem.children.push_back(std::move(answer.children[i]));
    }
    return problem;
}

// Lines of the nodes that hold something; one line is its own tree.
MathNode lines_of(std::vector<MathNode> nodes) {
    MathNode lines;
    lines.kind = MathKind::Lines;
    for (MathNode& n : nodes)
        if (!presentation::is_empty(n)) lines.children.push_back(std::move(n));
    if (lines.children.size() == 1) return std::move(lines.children.front());
    if (lines.children.empty()) return MathNode{};
    return lines;
}

const solving::SolveRecord& source_solve(const session::Session& session) {
    return source_is_classic(session) ? session.classic : session.continued;
}

}  // namespace

MathNode result_share(const session::Session& session, std::string_view lingua) {
    const solving::SolveRecord& r = source_solve(session);
    const MathNode problem = typeset(r.Proporzione);
    if (presentation::is_empty(problem)) return MathNode{};
    MathNode answer = answer_of(r);
    // A continued board with a single x leaves only the head "x =".
    const bool answered = answer.kind == MathKind::Relation
                              ? !presentation::is_empty(answer.children.back())
                              : !presentation::is_empty(answer);
    MathNode first = answered ? leading_to(problem, std::move(answer)) : problem;
    return lines_of({std::move(first), typeset(other_root(session, lingua))});
}

MathNode steps_share(const StepsShown& shown) {
    std::vector<MathNode> lines = {typeset(shown.proportion)};
    int number = 0;
    for (const StepsShown::Step& step : shown.steps) {
        ++number;
        // The dictionary's zero-width spaces would go along into the notes.
        if (!step.comment.empty())
            lines.push_back(text_node(std::to_string(number) + ". " +
                                      text::remove_all(step.comment, "\u200B")));
        lines.push_back(
            presentation::typeset_built_up(step.numerator, step.central, step.denominator));
    }
    return lines_of(std::move(lines));
}

MathNode check_share(const solving::VerifierRecord& record, const platform::Platform& platform) {
    if (record.verdict == solving::Verdict::none) return MathNode{};
    return lines_of({typeset(solving::written_proportion(record)),
                     text_node(Traduttore::Traduttore_script::Traduzione(
                         solving::Verifica_proporzioni::key_of(record.verdict), platform)),
                     typeset(solving::Verifica_proporzioni::products_of(record))});
}

platform::SharedAnswer written_answer(const MathNode& tree) {
    return {presentation::plain_math(tree), presentation::mathml(tree), presentation::latex(tree)};
}

std::string other_root(const session::Session& session, std::string_view lingua) {
    if (source_is_classic(session)) return {};
    const solving::SolveRecord& r = session.continued;
    const std::optional<double>& x = r.solved_x.decimal;
    if (!x || *x == 0.0 || !std::isfinite(*x)) return {};
    // The exact value where there is one, else the decimal, each as the
    // result screen shows it.
    const MathNode shown =
        r.decimale_totale
            ? typeset(r.Risultato_x1_decimale)
            : presentation::typeset_built_up(r.x1_numeratore, r.x1_centrale, r.x1_denominatore);
    const MathNode* value = value_of(shown);
    if (value == nullptr) return {};
    std::string sentence = localisation::app_text("anche x = %1 la soddisfa", lingua);
    return text::replace_all(sentence, "%1", "−" + presentation::plain_math(*value));
}

}  // namespace Orvanti::results
