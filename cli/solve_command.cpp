// `solve` and `solve-continued`: one solve on the solver screen, as a tap on
// its calculate control runs it, and the outcome with the result record.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/board_session.hpp"
#include "cli/cli_app.hpp"
#include "cli/json.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"

namespace Orvanti::cli {

namespace {

namespace names = navigation::screens;
using Labels = std::vector<std::pair<std::string, std::string>>;

// The steps screen's explanation labels, in layout order, as bound to its
// steps component.
Labels steps_labels(headless::InMemoryPlatform& platform) {
    Labels out;
    const screens::ScreenLayout* layout = screens::find_layout(names::Passaggi);
    for (const screens::ComponentDecl& c : layout->components) {
        if (c.kind != "Start_Passaggi") continue;
        for (const auto& [field, part] : c.refs) out.emplace_back(field, platform.label_text(part));
    }
    return out;
}

void print_human(std::string_view outcome, const solving::ResultRecord& r, const Labels* steps,
                 std::ostream& out) {
    out << outcome << "\n" << r.Proporzione << "\n";
    if (!r.x1_centrale.empty())
        out << "\n"
            << r.x1_numeratore << "\n"
            << r.x1_centrale << "\n"
            << r.x1_denominatore << "\n";
    if (!r.Risultato_x1_decimale.empty()) out << "\n" << r.Risultato_x1_decimale << "\n";
    if (steps == nullptr) return;
    for (const auto& [name, text] : *steps) {
        if (name == "Proporzione") continue;  // already shown above
        if (name.starts_with("Commento")) out << "\n";
        out << text << "\n";
    }
}

void print_json(std::string_view outcome, const solving::ResultRecord& r, bool with_steps,
                const Labels* steps, std::ostream& out) {
    std::vector<std::pair<std::string, std::string>> members = {
        {"outcome", json_string(outcome)},
        {"Proporzione", json_string(r.Proporzione)},
        {"x1_numeratore", json_string(r.x1_numeratore)},
        {"x1_centrale", json_string(r.x1_centrale)},
        {"x1_denominatore", json_string(r.x1_denominatore)},
        {"Risultato_x1_decimale", json_string(r.Risultato_x1_decimale)},
        {"decimale_totale", r.decimale_totale ? "true" : "false"},
    };
    if (with_steps) {
        std::vector<std::pair<std::string, std::string>> labels;
        if (steps != nullptr)
            for (const auto& [name, text] : *steps) labels.emplace_back(name, json_string(text));
        members.emplace_back("steps", steps != nullptr ? json_object(labels) : "null");
    }
    out << json_object(members) << "\n";
}

int solve_on(std::string_view screen, const solving::ResultRecord& record, const Arguments& args,
             std::ostream& out, std::ostream& err) {
    const auto values = read_proportion(args.values, true);
    if (!values) {
        err << args.command << ": give four values A B C D, or one \"A : B = C : D\"\n";
        return exit_usage;
    }
    BoardSession session(args.lang, screen);
    if (const auto tapped = session.tap_with(*values, "calcola"); !tapped)
        return report_handler_failure(tapped, args.json, out, err);
    const std::string outcome = session.platform.active_screen_name();
    // Only a solved proportion leads on to the steps screen.
    Labels steps;
    const bool show_steps = args.steps && outcome == names::Risultato;
    if (show_steps) {
        session.platform.tap("passaggi");
        steps = steps_labels(session.platform);
    }
    if (args.json) {
        print_json(outcome, record, args.steps, show_steps ? &steps : nullptr, out);
    } else {
        print_human(outcome, record, show_steps ? &steps : nullptr, out);
    }
    return exit_ok;
}

}  // namespace

int run_solve(const Arguments& args, std::ostream& out, std::ostream& err) {
    return solve_on(names::Risolutore_proporzioni_classiche, solving::Risolvi_proporzioni::record,
                    args, out, err);
}

int run_solve_continued(const Arguments& args, std::ostream& out, std::ostream& err) {
    return solve_on(names::Risolutore_proporzioni_continue,
                    solving::Risolvi_proporzioni_continue::record, args, out, err);
}

}  // namespace Orvanti::cli
