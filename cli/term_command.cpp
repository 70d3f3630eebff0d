// `term OPERATION ARG...`: one operation of the term library or of the
// presentation, by its library name, on texts taken exactly as given.
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/numbers/number_format_error.hpp"
#include "core/numbers/number_text.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/text/json.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::cli {

namespace json = text::json;

namespace {

using Operazioni::Operazioni_estetica;
using Operazioni::Operazioni_matematiche;
using Values = std::vector<std::string>;

// One row of the table. run indexes its values without checking how many there are, so it must be
// called with exactly arity of them; run_term makes sure of that.
struct Operation {
    std::size_t arity;
    const char* arguments;  // for the usage message
    std::function<std::string(const Values&)> run;
};

// Adapts a library function of one text to the common signature. The lambda keeps a copy of the
// function pointer, so nothing it uses goes out of scope.
Operation unary(std::string (*f)(const std::string&)) {
    return {1, "TERM", [f](const Values& v) { return f(v[0]); }};
}

Operation binary(std::string (*f)(const std::string&, const std::string&)) {
    return {2, "TERM TERM", [f](const Values& v) { return f(v[0], v[1]); }};
}

// Both FormatNumber (argument read as a double) and ParseNumber (result written
// as number text) come down to reading and writing one number.
std::string number_text(const Values& v) {
    return Operazioni::FormatNumber(Operazioni::ParseNumber(v[0]));
}

// Any text other than "true" counts as false here, which is why run_term refuses other spellings
// before the call.
std::string step_value(const Values& v) {
    return Operazioni_estetica::Sistema_valore_passaggi(v[0], v[1], v[2] == "true");
}

const std::map<std::string, Operation>& operations() {
    using M = Operazioni_matematiche;
    using E = Operazioni_estetica;
    // Built on the first call and kept for the rest of the process, so a reference to one of its
    // entries stays valid. A map keeps its names sorted, and the usage text lists them in that
    // order. A new row needs the right arity beside its function, since that number is the only
    // guard on the indexing.
    static const std::map<std::string, Operation> table = {
        {"Moltiplicazione", binary(M::Moltiplicazione)},
        {"Divisione", binary(M::Divisione)},
        {"Somma", binary(M::Somma)},
        {"Sottrazione", binary(M::Sottrazione)},
        {"Radice_quadrata", unary(M::Radice_quadrata)},
        {"Radice_cubica", unary(M::Radice_cubica)},
        {"Radice_quarta", unary(M::Radice_quarta)},
        {"Elevazione_al_quadrato", unary(M::Elevazione_al_quadrato)},
        {"Elevazione_al_cubo", unary(M::Elevazione_al_cubo)},
        {"Creo_decimale_da_stringa",
         {1, "TERM",
          [](const Values& v) {
              // The library returns a double here, so it is formatted with FormatNumber to fit the
              // text result the table expects.
              return Operazioni::FormatNumber(M::Creo_decimale_da_stringa(v[0]));
          }}},
        {"Ottieni_numeratore", unary(E::Ottieni_numeratore)},
        {"Ottieni_centrale", unary(E::Ottieni_centrale)},
        {"Ottieni_denominatore", unary(E::Ottieni_denominatore)},
        {"Sistema_il_segno", unary(E::Sistema_il_segno)},
        {"Arrotonda", unary(E::Arrotonda)},
        {"FormatNumber", {1, "NUMBER", number_text}},
        {"ParseNumber", {1, "NUMBER", number_text}},
        {"Radice_cubica_double_di",
         {1, "NUMBER",
          [](const Values& v) {
              return Operazioni::FormatNumber(
                  M::Radice_cubica_double_di(Operazioni::ParseNumber(v[0])));
          }}},
        {"Sistema_valore_passaggi", {3, "VALORE GRADO true|false", step_value}},
    };
    return table;
}

// Adds the list of operations, drawn from the table, to each usage message. Since it does not
// return, run_term can use the iterator and the operands after its checks without further
// branches.
[[noreturn]] void usage_error(const std::string& message) {
    std::string usage =
        "usage: proporzioni-cli term OPERATION ARG [ARG] [--json]\n"
        "operations:\n";
    for (const auto& [name, op] : operations()) usage += "  " + name + " " + op.arguments + "\n";
    throw UsageError("term: " + message, usage);
}

// The library's message names a text it built when that is where it failed
// ("zero denominator: \"5/0\""); the user is told the operation and the
// arguments as typed instead.
std::string typed_arguments_error(const std::string& message, const std::string& name,
                                  const Values& operands) {
    // A message that already quotes one of the arguments as typed is clear enough and is kept
    // whole.
    for (const std::string& v : operands)
        if (text::contains(message, "\"" + v + "\"")) return message;
    // Keeps the part before the first colon, or the whole message if it has none. Divisione on 5
    // and 0 fails with zero denominator: "5/0", which quotes neither "5" nor "0", so it becomes
    // zero denominator: Divisione "5" "0".
    std::string out = message.substr(0, message.find(':')) + ": " + name;
    for (const std::string& v : operands) out += " \"" + v + "\"";
    return out;
}

}  // namespace

int run_term(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.values.empty()) usage_error("missing operation");
    const std::string& name = args.values.front();
    const auto it = operations().find(name);
    if (it == operations().end()) usage_error("unknown operation: " + name);
    const Operation& op = it->second;
    const Values operands(args.values.begin() + 1, args.values.end());
    if (operands.size() != op.arity) {
        usage_error(name + " takes " + op.arguments + ", got " + std::to_string(operands.size()) +
                    " argument(s)");
    }
    if (name == "Sistema_valore_passaggi" && operands[2] != "true" && operands[2] != "false")
        usage_error("the third argument of Sistema_valore_passaggi is true or false");

    std::string result;
    try {
        result = op.run(operands);
    } catch (const Operazioni::NumberFormatError& e) {
        return report_number_format_error(typed_arguments_error(e.what(), name, operands),
                                          args.json, out, err);
    }
    if (args.json) {
        out << json::write(json::Object{{"result", result}}, json::Layout::Spaced) << "\n";
    } else {
        out << result << "\n";
    }
    return exit_ok;
}

}  // namespace Orvanti::cli
