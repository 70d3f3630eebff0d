// `verify`: one verification on the verifier screen, as a tap on its verify
// control runs it, the result label's text and the cross products under it.
#include <ostream>
#include <string>

#include "cli/board_session.hpp"
#include "cli/cli_app.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/session/session.hpp"
#include "core/solving/verdict.hpp"
#include "core/text/json.hpp"

namespace Orvanti::cli {

namespace json = text::json;

int run_verify(const Arguments& args, std::ostream& out, std::ostream& err) {
    const auto values = read_proportion(args.values, false);
    if (!values) throw UsageError("verify: give four values A B C D");
    // The checker judges given values; its board never holds the unknown.
    for (const std::string& v : *values)
        if (v == "x") throw UsageError("verify: give four values, without an x");
    if (const std::string error = value_form_error(*values); !error.empty())
        return report_number_format_error(error, args.json, out, err);
    warn_about_commas(*values, err);
    BoardSession session(args.lang, navigation::screen_names::Verificatore_proporzioni);
    if (auto tapped = session.tap_with(*values, "verifica"); !tapped) {
        if (tapped.failure == platform::Failure::NumberFormat)
            tapped.message = typed_value_error(*values, tapped.message);
        return report_handler_failure(tapped, args.json, out, err);
    }
    const std::string text = session.platform.label_text("Risultato");
    const std::string products = session.platform.label_text("Prodotti");
    if (args.json) {
        const json::Object result = {
            {"Risultato", text},
            {"verdict", solving::verdict_name(session.platform.session().verifier.verdict)},
            {"Prodotti", products}};
        out << json::write(result, json::Layout::Spaced) << "\n";
    } else {
        out << text << "\n";
        if (!products.empty()) out << "\n" << products << "\n";
    }
    return exit_ok;
}

}  // namespace Orvanti::cli
