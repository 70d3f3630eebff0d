// The core's script checker for the web's script runner, which runs under
// node: the same judging of a script as the phone app's runner, so that both
// refuse the same scripts with the same words.
//
//   const check = await require("script_check.js")();
//   check.check(bytes, (path) => writable) -> {error, commands: [{line, name, arg}]}
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/automation/script_check.hpp"

namespace {

namespace automation = Orvanti::automation;
using emscripten::val;

// `text` comes as the file's bytes (a Uint8Array), not decoded: the checker
// judges the bytes as the app's runner does.
val check(const std::string& text, val writable) {
    const automation::CheckedScript checked = automation::check_script(
        text, [&writable](const std::string& path) { return writable(path).as<bool>(); });
    val commands = val::array();
    for (const automation::Command& c : checked.commands) {
        val command = val::object();
        command.set("line", c.line);
        command.set("name", c.name);
        command.set("arg", c.arg);
        commands.call<void>("push", command);
    }
    val out = val::object();
    out.set("error", checked.error);
    out.set("commands", commands);
    return out;
}

val window_size(const std::string& text) {
    const auto size = automation::parse_window_size(text);
    if (!size) return val::null();
    val out = val::array();
    out.call<void>("push", size->width);
    out.call<void>("push", size->height);
    return out;
}

std::string script_unreadable(const std::string& path) {
    return automation::script_unreadable(path);
}
std::string script_not_regular(const std::string& path) {
    return automation::script_not_regular(path);
}
std::string script_too_large(const std::string& path) {
    return automation::script_too_large(path);
}
std::string dump_not_writable(const std::string& path) {
    return automation::dump_not_writable(path);
}
std::string size_not_accepted(const std::string& option, const std::string& text) {
    return automation::size_not_accepted(option, text);
}
std::string write_failed(const std::string& command, const std::string& path,
                         const std::string& why) {
    return automation::write_failed(command, path, why);
}
std::string quoted(const std::string& text) {
    return automation::quoted(text);
}

}  // namespace

EMSCRIPTEN_BINDINGS(script_check) {
    emscripten::function("check", &check);
    emscripten::function("windowSize", &window_size);
    emscripten::function("scriptUnreadable", &script_unreadable);
    emscripten::function("scriptNotRegular", &script_not_regular);
    emscripten::function("scriptTooLarge", &script_too_large);
    emscripten::function("dumpNotWritable", &dump_not_writable);
    emscripten::function("sizeNotAccepted", &size_not_accepted);
    emscripten::function("writeFailed", &write_failed);
    emscripten::function("quoted", &quoted);
    emscripten::constant("maxScriptBytes", static_cast<double>(automation::max_script_bytes));
    emscripten::constant("exitUsage", automation::exit_usage);
    emscripten::constant("exitFailedLine", automation::exit_failed_line);
}
