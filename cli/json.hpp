#pragma once
// Minimal JSON writing for the command line's --json output, which is always
// valid UTF-8 whatever bytes the values came with.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvanti::cli {

// `s` with every ill-formed UTF-8 sequence replaced by U+FFFD, one for each
// maximal part of a sequence that could have begun well.
std::string valid_utf8(std::string_view s);

// A JSON string literal, quotes included: valid UTF-8, control characters
// escaped, every other character as its UTF-8 bytes.
std::string json_string(std::string_view s);

// A JSON number for a finite double (shortest text that reads back the same,
// "0" for both zeros); "null" for none, an infinity or a NaN.
std::string json_number(std::optional<double> value);

// One flat object from already-encoded values ("\"text\"", "true", "null", "{...}").
std::string json_object(const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace Orvanti::cli
