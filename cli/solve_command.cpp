// `solve` and `solve-continued`: one solve on the solver screen, as a tap on
// its calculate control runs it, and the outcome with the result record.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/board_session.hpp"
#include "cli/cli_app.hpp"
#include "cli/fraction_lines.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/session/session.hpp"
#include "core/solving/result_record.hpp"
#include "core/text/json.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::cli {

namespace json = text::json;

namespace {

namespace names = navigation::screen_names;
using Labels = std::vector<std::pair<std::string, std::string>>;

struct Solver {
    std::string_view screen;
    solving::SolveRecord session::Session::*record;  // the solver's record in a session
};

const Solver classic{names::Risolutore_proporzioni_classiche, &session::Session::classic};
const Solver continued{names::Risolutore_proporzioni_continue, &session::Session::continued};

// The steps screen's explanation labels, in layout order, as bound to its
// steps component.
Labels steps_labels(headless::InMemoryPlatform& platform) {
    Labels out;
    const screens::ScreenLayout* layout = screens::find_layout(names::Passaggi);
    for (const screens::ComponentDecl& c : layout->components) {
        // Only the component of this kind holds the references to the explanation labels; each
        // reference gives a field name and the label whose text is on screen.
        if (c.kind != "Start_Passaggi") continue;
        for (const auto& [field, part] : c.refs) out.emplace_back(field, platform.label_text(part));
    }
    return out;
}

// A name that is not bound gives an empty text, so print_human can ask for each part of a step
// without checking first.
std::string label(const Labels& labels, const std::string& name) {
    for (const auto& [n, text] : labels)
        if (n == name) return text;
    return {};
}

// What the outcome screen says, in the stored language.
std::string outcome_text(std::string_view outcome, const platform::Platform& preferences) {
    const char* key = "Risultato";
    if (outcome == names::Non_posizionata_x) key = "Non hai posizionato la x";
    if (outcome == names::Proporzione_impossibile) key = "La proporzione è impossibile";
    return Traduttore::Traduttore_script::Traduzione(key, preferences);
}

void print_human(std::string_view outcome, const solving::ResultRecord& r,
                 const std::string& other_root, const Labels* steps,
                 const platform::Platform& preferences, std::ostream& out) {
    out << outcome_text(outcome, preferences) << "\n" << r.Proporzione << "\n";
    if (outcome != names::Risultato) return;
    const bool fraction = !r.x1_numeratore.empty() || !r.x1_denominatore.empty();
    if (!r.x1_centrale.empty())
        out << "\n" << built_up(r.x1_numeratore, r.x1_centrale, r.x1_denominatore);
    // An integer result reads the same in both lines: it is shown once.
    const bool shown = !fraction && r.x1_centrale == r.Risultato_x1_decimale;
    if (!r.Risultato_x1_decimale.empty() && !shown) out << "\n" << r.Risultato_x1_decimale << "\n";
    if (!other_root.empty()) out << "\n" << other_root << "\n";
    if (steps == nullptr) return;
    for (const char* n : {"1", "2"}) {
        const std::string step(n);
        out << "\n"
            << label(*steps, "Commento_" + step) << "\n"
            << built_up(label(*steps, "Numeratore_" + step), label(*steps, "Centrale_" + step),
                        label(*steps, "Denominatore_" + step));
    }
}

// x as values a script can use: the exact term without its display spaces
// ("-3/2") and the double, each null when there is none.
json::Value plain_x(const solving::SolveRecord& record) {
    const solving::Solution& s = record.solved_x;
    return json::Object{
        {"exact", s.exact.empty() ? json::Value() : json::Value(text::remove_all(s.exact, " "))},
        {"decimal", s.decimal}};
}

void print_json(std::string_view outcome, const solving::SolveRecord& r,
                const std::string* other_root, bool with_steps, const Labels* steps,
                std::ostream& out) {
    json::Value result = json::Object{
        {"outcome", outcome},
        {"Proporzione", r.Proporzione},
        {"x1_numeratore", r.x1_numeratore},
        {"x1_centrale", r.x1_centrale},
        {"x1_denominatore", r.x1_denominatore},
        {"Risultato_x1_decimale", r.Risultato_x1_decimale},
        {"decimale_totale", r.decimale_totale},
    };
    if (other_root != nullptr) result.set("Altra_radice", *other_root);
    result.set("x", plain_x(r));
    if (with_steps) {
        json::Value labels;
        if (steps != nullptr) {
            labels = json::Object{};
            for (const auto& [name, text] : *steps) labels.set(name, text);
        }
        result.set("steps", std::move(labels));
    }
    out << json::write(result, json::Layout::Spaced) << "\n";
}

// Shared by both solve commands, so the message takes the command's own name from the arguments.
// Unlike verify, it also accepts the written one-argument form.
ProportionValues proportion_of(const Arguments& args) {
    const auto values = read_proportion(args.values, true);
    if (!values)
        throw UsageError(args.command + ": give four values A B C D, or one \"A : B = C : D\"");
    return *values;
}

int solve_on(const Solver& solver, const ProportionValues& values, const Arguments& args,
             std::ostream& out, std::ostream& err) {
    if (const std::string error = value_form_error(values); !error.empty())
        return report_number_format_error(error, args.json, out, err);
    warn_about_commas(values, err);
    BoardSession session(args.lang, solver.screen);
    if (auto tapped = session.tap_with(values, "calcola"); !tapped) {
        if (tapped.failure == platform::Failure::NumberFormat)
            tapped.message = typed_value_error(values, tapped.message);
        return report_handler_failure(tapped, args.json, out, err);
    }
    const std::string outcome = session.platform.active_screen_name();
    // The continued result's other root, as the result screen says it.
    const bool continued_result = &solver == &continued && outcome == names::Risultato;
    const std::string other_root =
        continued_result ? session.platform.label_text("Altra_radice") : "";
    // Only a solved proportion leads on to the steps screen.
    Labels steps;
    const bool show_steps = args.steps && outcome == names::Risultato;
    if (show_steps) {
        session.platform.tap("passaggi");
        steps = steps_labels(session.platform);
    }
    const solving::SolveRecord& record = session.platform.session().*solver.record;
    if (args.json) {
        print_json(outcome, record, &solver == &continued ? &other_root : nullptr, args.steps,
                   show_steps ? &steps : nullptr, out);
    } else {
        print_human(outcome, record, other_root, show_steps ? &steps : nullptr, session.platform,
                    out);
    }
    return exit_ok;
}

}  // namespace

int run_solve(const Arguments& args, std::ostream& out, std::ostream& err) {
    const ProportionValues values = proportion_of(args);
    int unknowns = 0;
    for (const std::string& v : values) unknowns += v == "x" ? 1 : 0;
    // The classic board has one x; two are a continued proportion, which
    // the classic solver calls impossible, as the app does.
    if (unknowns == 2)
        err << "x stands twice: for a continued proportion (a : x = x : d or x : b = c : x), "
               "run solve-continued with the same values\n";
    return solve_on(classic, values, args, out, err);
}

int run_solve_continued(const Arguments& args, std::ostream& out, std::ostream& err) {
    return solve_on(continued, proportion_of(args), args, out, err);
}

}  // namespace Orvanti::cli
