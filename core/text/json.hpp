#pragma once
// JSON, once for the whole system: a value built as a small tree; the one
// writer (what the command line prints with --json, what the dumps write,
// what crosses into the web page, the files the app keeps), whose text is
// always valid UTF-8 whatever bytes its strings came with; and the one
// reader, a strict one for the files the app keeps itself (the history, a
// session's snapshot). The reader takes only what RFC 8259 allows (no
// comments, no trailing commas, no duplicate names, no lone surrogates,
// valid UTF-8), within a size and a depth, and never throws: a text it
// cannot take comes back as a reason, so a damaged or foreign file is a
// message, never a crash.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvanti::text::json {

class Value;

// One member of an object: a name and its value, in the order written.
struct Member;

using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Value {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Out of line, where a member is a complete type: the members of an
    // object are values themselves.
    Value();
    Value(std::nullptr_t);
    Value(bool b);
    Value(double n);
    template <typename N>
    requires(std::integral<N> || std::floating_point<N>) && (!std::same_as<N, bool>)Value(N n)
        : Value(static_cast<double>(n)) {}
    // A number that may be missing, or not finite: null then.
    Value(std::optional<double> n);
    Value(std::string s);
    Value(std::string_view s);
    Value(const char* s);
    Value(Array a);
    Value(Object o);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool boolean() const { return std::get<bool>(data_); }
    double number() const { return std::get<double>(data_); }
    const std::string& string() const { return std::get<std::string>(data_); }
    const Array& array() const { return std::get<Array>(data_); }
    const Object& object() const { return std::get<Object>(data_); }

    // The value as that kind, or nothing when it is another: for a reader
    // of outside text, which cannot count on what it finds.
    std::optional<bool> as_boolean() const;
    std::optional<double> as_number() const;
    const std::string* as_string() const;
    const Array* as_array() const;
    const Object* as_object() const;

    // A member of an object by name, or null when there is none (or this is
    // no object).
    const Value* find(std::string_view name) const;
    // Adds a member to an object (a null value becomes an empty object
    // first); the caller gives each member a name of its own.
    Value& set(std::string name, Value value);
    // Adds an element to an array (a null value becomes an empty array first).
    Value& push(Value value);

    friend bool operator==(const Value&, const Value&);

  private:
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data_;
};

struct Member {
    std::string name;
    Value value;
    friend bool operator==(const Member&, const Member&) = default;
};

// How a value is laid out: compact for machines, or spaced as the command
// line prints it ({"a": 1, "b": [2, 3]}), on one line either way.
enum class Layout { Compact, Spaced };

std::string write(const Value& value, Layout layout = Layout::Compact);

// A JSON string literal, quotes included: ill-formed UTF-8 becomes U+FFFD,
// quotes, backslashes and control characters are escaped, every other
// character is kept as its UTF-8 bytes.
std::string quoted(std::string_view s);

// A finite double as the shortest text that reads back the same ("0" for
// both zeros); "null" for none, an infinity or a NaN.
std::string number(std::optional<double> value);

struct Limits {
    std::size_t max_bytes = std::size_t{1} << 20;
    int max_depth = 16;
};

struct Parsed {
    std::optional<Value> value;
    std::string error;  // why there is no value
};

// Reads one JSON text (whitespace around it allowed, nothing else); what
// write() writes reads back as the same value.
Parsed parse(std::string_view text, const Limits& limits = {});

}  // namespace Orvanti::text::json
