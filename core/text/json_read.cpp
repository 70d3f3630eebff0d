// The strict reader of core/text/json.hpp.
#include <cmath>
#include <exception>
#include <functional>
#include <set>

#include "core/portability/float_text.hpp"
#include "core/text/json.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::text::json {

namespace {

// A recursive descent over the text, one value at a time; the first fault
// stops it with its reason and where it was.
class Reader {
  public:
    Reader(std::string_view text, int max_depth) : text_(text), max_depth_(max_depth) {}

    Parsed read() {
        skip_space();
        std::optional<Value> v = value(0);
        if (v) {
            skip_space();
            if (pos_ != text_.size()) return fail("text after the value");
        }
        if (!v) return {std::nullopt, error_};
        return {std::move(v), {}};
    }

  private:
    Parsed fail(const std::string& why) {
        return {std::nullopt, why + " at byte " + std::to_string(pos_)};
    }
    std::nullopt_t fault(const std::string& why) {
        if (error_.empty()) error_ = why + " at byte " + std::to_string(pos_);
        return std::nullopt;
    }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    bool take(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    void skip_space() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    std::optional<Value> value(int depth) {
        if (depth > max_depth_) return fault("nested deeper than " + std::to_string(max_depth_));
        switch (peek()) {
            case '{':
                return object(depth);
            case '[':
                return array(depth);
            case '"': {
                std::optional<std::string> s = string();
                if (!s) return std::nullopt;
                return Value(std::move(*s));
            }
            case 't':
                if (take("true")) return Value(true);
                break;
            case 'f':
                if (take("false")) return Value(false);
                break;
            case 'n':
                if (take("null")) return Value();
                break;
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return number();
        }
        return fault(at_end() ? "the text ends where a value should be" : "not a value");
    }

    std::optional<Value> object(int depth) {
        ++pos_;  // {
        Value out = Object{};
        std::set<std::string, std::less<>> seen;
        skip_space();
        if (take("}")) return out;
        while (true) {
            skip_space();
            if (peek() != '"') return fault("a member without a name");
            std::optional<std::string> name = string();
            if (!name) return std::nullopt;
            if (!seen.insert(*name).second) return fault("a member named twice");
            skip_space();
            if (!take(":")) return fault("a member name without \":\"");
            skip_space();
            std::optional<Value> item = value(depth + 1);
            if (!item) return std::nullopt;
            out.set(std::move(*name), std::move(*item));
            skip_space();
            if (take("}")) return out;
            if (!take(",")) return fault("an object not closed");
        }
    }

    std::optional<Value> array(int depth) {
        ++pos_;  // [
        Value out = Array{};
        skip_space();
        if (take("]")) return out;
        while (true) {
            skip_space();
            std::optional<Value> item = value(depth + 1);
            if (!item) return std::nullopt;
            out.push(std::move(*item));
            skip_space();
            if (take("]")) return out;
            if (!take(",")) return fault("an array not closed");
        }
    }

    static int hex_digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::optional<char32_t> hex4() {
        if (pos_ + 4 > text_.size()) return std::nullopt;
        char32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hex_digit(text_[pos_ + static_cast<std::size_t>(i)]);
            if (d < 0) return std::nullopt;
            out = out * 16 + static_cast<char32_t>(d);
        }
        pos_ += 4;
        return out;
    }

    static void append_utf8(std::string& out, char32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // \uXXXX, a surrogate pair as one, a lone surrogate refused.
    bool unicode_escape(std::string& out) {
        const std::optional<char32_t> first = hex4();
        if (!first) return false;
        char32_t cp = *first;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (!take("\\u")) return false;
            const std::optional<char32_t> low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        append_utf8(out, cp);
        return true;
    }

    std::optional<std::string> string() {
        ++pos_;  // "
        std::string out;
        while (true) {
            if (at_end()) return fault("a string not closed");
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                break;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fault("a control character in a string");
            if (c != '\\') {
                out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            const char e = peek();
            ++pos_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!unicode_escape(out)) return fault("a bad \\u escape");
                    break;
                default:
                    return fault("a bad escape");
            }
        }
        if (!is_valid_utf8(out)) return fault("a string that is not UTF-8");
        return out;
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    std::optional<Value> number() {
        const std::size_t start = pos_;
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
            return pos_ - from;
        };
        take("-");
        if (take("0")) {
            if (!at_end() && peek() >= '0' && peek() <= '9')
                return fault("a number with a leading 0");
        } else if (digits() == 0) {
            return fault("not a number");
        }
        if (take(".") && digits() == 0) return fault("a number without digits after \".\"");
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (!take("+")) take("-");
            if (digits() == 0) return fault("a number without an exponent");
        }
        double n = 0.0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [end, ec] = portability::from_chars_general(first, last, n);
        if (ec != std::errc() || end != last || !std::isfinite(n))
            return fault("a number out of range");
        return Value(n);
    }

    std::string_view text_;
    int max_depth_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

Parsed parse(std::string_view text, const Limits& limits) {
    if (text.size() > limits.max_bytes)
        return {std::nullopt, "larger than " + std::to_string(limits.max_bytes) + " bytes"};
    // Bounded input leaves little to fail but memory; whatever fails stays here.
    try {
        return Reader(text, limits.max_depth).read();
    } catch (const std::exception& e) {
        return {std::nullopt, std::string("cannot be read: ") + e.what()};
    }
}

}  // namespace Orvanti::text::json
