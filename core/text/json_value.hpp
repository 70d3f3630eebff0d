#pragma once
// JSON for the files the app keeps itself (the history, a session's
// snapshot): a value tree, a strict reader and a writer. The reader takes
// only what RFC 8259 allows (no comments, no trailing commas, no duplicate
// names, no lone surrogates, valid UTF-8), within a size and a depth, and
// never throws: a text it cannot take comes back as a reason, so a damaged
// or foreign file is a message, never a crash.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanti::text::json {

class Value {
  public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Value() = default;  // null
    static Value boolean(bool b);
    // A non-finite number has no JSON form: it becomes null.
    static Value number(double n);
    static Value string(std::string s);
    static Value array();
    static Value object();
    // A string, or null when there is none.
    static Value string_or_null(const std::optional<std::string>& s);

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }

    // The value as that kind, or nothing (null) when it is another.
    std::optional<bool> as_boolean() const;
    std::optional<double> as_number() const;
    const std::string* as_string() const;
    const std::vector<Value>* as_array() const;
    // An object's member by name; null when there is no such member or
    // this is not an object.
    const Value* member(std::string_view name) const;
    // An object's member names, in the order they were read or set.
    const std::vector<std::string>& names() const { return names_; }

    // Building: appends to an array, sets a member of an object (replacing
    // one of the same name). Both return *this.
    Value& push(Value item);
    Value& set(std::string_view name, Value item);
    // Appends a member without looking for one of the same name: for a
    // caller that knows there is none (the reader, which checks names
    // faster than a search each time would).
    Value& append(std::string name, Value item);

  private:
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<Value> items_;        // an array's items, an object's member values
    std::vector<std::string> names_;  // an object's member names, beside items_
};

struct Limits {
    std::size_t max_bytes = std::size_t{1} << 20;
    int max_depth = 16;
};

struct Parsed {
    std::optional<Value> value;
    std::string error;  // why there is no value
};

// Reads one JSON text (whitespace around it allowed, nothing else).
Parsed parse(std::string_view text, const Limits& limits = {});

// The value as compact JSON text, valid UTF-8 (ill-formed bytes in a string
// become U+FFFD), which parse() reads back as the same value.
std::string write(const Value& value);

}  // namespace Orvanti::text::json
