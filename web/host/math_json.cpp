/*
 * Writes a maths tree depth first into a single string, each call appending one complete object
 * and recursing into the children in order. Empty text, a zero index and empty lists are left out,
 * so a reader must take a missing member as that default.
 */
#include "web/host/math_json.hpp"

#include "web/host/web_screen.hpp"

namespace Orvanti::web {

namespace {

void write(std::string& out, const presentation::MathNode& node) {
    // The kind name goes in without escaping, so it must not contain quotes, backslashes or
    // control characters.
    out.append("{\"kind\":\"").append(presentation::kind_name(node.kind)).append("\"");
    if (!node.text.empty()) out.append(",\"text\":").append(json_quoted(node.text));
    if (node.index != 0) out.append(",\"index\":").append(std::to_string(node.index));
    if (!node.operators.empty()) {
        out.append(",\"operators\":[");
        for (std::size_t i = 0; i < node.operators.size(); ++i)
            out.append(i == 0 ? "" : ",").append(json_quoted(node.operators[i]));
        out.append("]");
    }
    if (!node.children.empty()) {
        out.append(",\"children\":[");
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) out.append(",");
            write(out, node.children[i]);
        }
        out.append("]");
    }
    out.append("}");
}

}  // namespace

std::string math_json(const presentation::MathNode& node) {
    std::string out;
    write(out, node);
    return out;
}

}  // namespace Orvanti::web
