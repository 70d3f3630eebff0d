// `keys`: types captions on the keypad of slot a, as a user would, and
// reports the display, the point flag and the value stored by the last enter.
#include <exception>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "core/entry/keypad_keys.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::cli {

namespace json = text::json;

namespace {

namespace names = navigation::screen_names;

// The captions in the keypad's order, row by row.
std::string keys_usage() {
    std::string captions;
    for (const entry::KeypadKey& k : entry::keypad_keys)
        captions += (captions.empty() ? "" : " ") + std::string(k.caption);
    return "usage: proporzioni-cli keys KEY... [--json]\n"
           "  KEY is one of " +
           captions +
           ", typed on the keypad of slot a.\n"
           "  An accepted → returns to the board; a key after it reopens slot a.\n";
}

// An empty stored means that no key has left the keypad yet; the JSON output then writes null,
// which keeps that case apart from an entered empty text.
struct KeysOutcome {
    std::string display;
    bool decimale = false;
    std::optional<std::string> stored;
};

// False covers both a caption the keypad does not have and a tap the platform reports as failed,
// so type_keys raises the same error for either.
bool press(headless::InMemoryPlatform& platform, const std::string& caption) {
    const entry::KeypadKey* key = entry::find_keypad_key(caption);
    return key != nullptr && platform.tap(key->control).ok();
}

bool on_keypad(const headless::InMemoryPlatform& platform) {
    return platform.active_screen_name() == names::Inserimento;
}

KeysOutcome type_keys(const std::vector<std::string>& keys) {
    headless::InMemoryPlatform platform;  // a fresh session: the records as a new app has them
    platform.start(names::Risolutore_proporzioni_classiche);
    KeysOutcome outcome;
    for (const std::string& key : keys) {
        if (!on_keypad(platform) && !platform.tap("slot_a"))
            throw std::runtime_error("slot a does not open the keypad");
        if (!press(platform, key)) throw std::runtime_error("no keypad key " + key);
        if (!on_keypad(platform)) outcome.stored = platform.session().entry.Esterno_sx_str;
    }
    outcome.display = on_keypad(platform) ? platform.label_text("Valore_schermo") : "";
    outcome.decimale = platform.session().entry.decimale;
    return outcome;
}

}  // namespace

int run_keys(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.values.empty()) throw UsageError("keys: no key given", keys_usage());
    for (const std::string& key : args.values) {
        if (entry::find_keypad_key(key) == nullptr)
            throw UsageError("keys: unknown key \"" + key + "\"", keys_usage());
    }
    KeysOutcome outcome;
    try {
        outcome = type_keys(args.values);
    } catch (const std::exception& e) {
        err << "keys: " << e.what() << "\n";
        return exit_failure;
    }
    if (args.json) {
        const json::Object result = {
            {"display", outcome.display},
            {"decimale", outcome.decimale},
            {"stored", outcome.stored ? json::Value(*outcome.stored) : json::Value()}};
        out << json::write(result, json::Layout::Spaced) << "\n";
    } else {
        out << outcome.display << "\n";
    }
    return exit_ok;
}

}  // namespace Orvanti::cli
