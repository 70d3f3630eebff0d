// `translate LANG TEXT`: the dictionary lookup with LANG as stored language.
#include <ostream>

#include "cli/cli_app.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/text/json.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::cli {

namespace json = text::json;

int run_translate(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
    if (args.values.size() != 2) throw UsageError("translate: give LANG and TEXT");
    check_language(args.values[0]);
    headless::InMemoryPlatform platform;
    platform.prefs[localisation::Preferences::language_key] = args.values[0];
    const std::string text = Traduttore::Traduttore_script::Traduzione(args.values[1], platform);
    if (args.json) {
        out << json::write(json::Object{{"result", text}}, json::Layout::Spaced) << "\n";
    } else {
        out << text << "\n";
    }
    return exit_ok;
}

}  // namespace Orvanti::cli
