#include "core/text/json.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/portability/float_text.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::text::json {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool b) : data_(b) {}
Value::Value(double n) : data_(n) {}
Value::Value(std::optional<double> n) {
    if (n && std::isfinite(*n)) data_ = *n;
}
Value::Value(std::string s) : data_(std::move(s)) {}
Value::Value(std::string_view s) : data_(std::string(s)) {}
Value::Value(const char* s) : data_(std::string(s)) {}
Value::Value(Array a) : data_(std::move(a)) {}
Value::Value(Object o) : data_(std::move(o)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

std::optional<bool> Value::as_boolean() const {
    if (kind() != Kind::Bool) return std::nullopt;
    return boolean();
}

std::optional<double> Value::as_number() const {
    if (kind() != Kind::Number) return std::nullopt;
    return number();
}

const std::string* Value::as_string() const {
    return kind() == Kind::String ? &string() : nullptr;
}

const Array* Value::as_array() const {
    return kind() == Kind::Array ? &array() : nullptr;
}

const Object* Value::as_object() const {
    return kind() == Kind::Object ? &object() : nullptr;
}

const Value* Value::find(std::string_view name) const {
    if (kind() != Kind::Object) return nullptr;
    for (const Member& m : object())
        if (m.name == name) return &m.value;
    return nullptr;
}

Value& Value::set(std::string name, Value value) {
    if (is_null()) data_ = Object{};
    std::get<Object>(data_).push_back({std::move(name), std::move(value)});
    return *this;
}

Value& Value::push(Value value) {
    if (is_null()) data_ = Array{};
    std::get<Array>(data_).push_back(std::move(value));
    return *this;
}

bool operator==(const Value& a, const Value& b) {
    return a.data_ == b.data_;
}

std::string number(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return "null";
    if (*value == 0.0) return "0";
    std::array<char, 32> buf{};
    const auto res = portability::to_chars_shortest(buf.data(), buf.data() + buf.size(), *value);
    return std::string(buf.data(), res.ptr);
}

std::string quoted(std::string_view raw) {
    const std::string s = valid_utf8(raw);
    std::string out = "\"";
    out.reserve(s.size() + 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    std::array<char, 8> buf{};
                    std::snprintf(buf.data(), buf.size(), "\\u%04x", c);
                    out += buf.data();
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

namespace {

void write_to(std::string& out, const Value& v, Layout layout) {
    const char* comma = layout == Layout::Spaced ? ", " : ",";
    const char* colon = layout == Layout::Spaced ? ": " : ":";
    switch (v.kind()) {
        case Value::Kind::Null:
            out += "null";
            return;
        case Value::Kind::Bool:
            out += v.boolean() ? "true" : "false";
            return;
        case Value::Kind::Number:
            out += number(v.number());
            return;
        case Value::Kind::String:
            out += quoted(v.string());
            return;
        case Value::Kind::Array: {
            out += '[';
            const char* sep = "";
            for (const Value& e : v.array()) {
                out += sep;
                write_to(out, e, layout);
                sep = comma;
            }
            out += ']';
            return;
        }
        case Value::Kind::Object: {
            out += '{';
            const char* sep = "";
            for (const Member& m : v.object()) {
                out += sep;
                out += quoted(m.name);
                out += colon;
                write_to(out, m.value, layout);
                sep = comma;
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

std::string write(const Value& value, Layout layout) {
    std::string out;
    write_to(out, value, layout);
    return out;
}

}  // namespace Orvanti::text::json
