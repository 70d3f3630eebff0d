#pragma once
// Minimal JSON writing for the command line's --json output.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvanti::cli {

// A JSON string literal, quotes included; control characters escaped,
// everything else passed through as the UTF-8 bytes it is.
std::string json_string(std::string_view s);

// One flat object from already-encoded values ("\"text\"", "true", "null", "{...}").
std::string json_object(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace Orvanti::cli
