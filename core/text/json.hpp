#pragma once
// The one JSON writer: what the command line prints with --json, what the
// dumps write and what crosses into the web page. A value is built as a
// small tree and written at once; its text is always valid UTF-8, whatever
// bytes its strings came with.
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

    // A member of an object by name, or null when there is none.
    const Value* find(std::string_view name) const;
    // Adds a member to an object (a null value becomes an empty object first).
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

}  // namespace Orvanti::text::json
