#include "core/entry/value_form.hpp"

#include <cstddef>

namespace Orvanti::entry {

namespace {

// Reads a value from the front, one part of the form at a time; each part
// says whether it was there, and takes it only then.
class FormReader {
  public:
    explicit FormReader(std::string_view text) : rest_(text) {}

    bool at_end() const { return rest_.empty(); }
    bool take(std::string_view what) {
        if (!rest_.starts_with(what)) return false;
        rest_.remove_prefix(what.size());
        return true;
    }
    // "-", or the library's "- ".
    bool sign() {
        if (!take("-")) return false;
        take(" ");
        return true;
    }
    // Digits with at most one ".", which may end the number ("5."), and ","
    // only between digits before it. At most 15 digits, as the keypad
    // allows, a lone "0" before the "." aside ("0.333333333333333", as the
    // app writes a third).
    bool number() {
        const auto is = [this](std::size_t at, char c) {
            return at < rest_.size() && rest_[at] == c;
        };
        const auto digit = [this](std::size_t at) {
            return at < rest_.size() && rest_[at] >= '0' && rest_[at] <= '9';
        };
        std::size_t digits = 0;
        std::size_t i = 0;
        for (; digit(i) || (i > 0 && is(i, ',') && digit(i - 1) && digit(i + 1)); ++i)
            if (!is(i, ',')) ++digits;
        if (i == 0) return false;
        if (is(i, '.')) {
            if (i == 1 && is(0, '0')) digits = 0;
            for (++i; digit(i); ++i) ++digits;
        }
        rest_.remove_prefix(i);
        return digits <= max_digits;
    }
    // A number, or one in parentheses as the root operations write a radicand.
    bool radicand() { return take("(") ? number() && take(")") : number(); }
    // What may end a value: nothing, or "/" and an unsigned number.
    bool end_with_denominator() { return at_end() || (take("/") && number() && at_end()); }

  private:
    static constexpr std::size_t max_digits = 15;
    std::string_view rest_;
};

constexpr std::string_view root = "√";

}  // namespace

// [sign] number ["/" number], or [sign] [coefficient] "√" radicand
// ["/" number]; a coefficient is a number, or "(" [sign] number ["/" number]
// ")", and the sign stands before the value or in the parentheses, not in
// both. No denominator follows a fraction coefficient's root: the reading
// would take "(3/4)√5/2" for the numerator "3/4".
bool is_value_form(std::string_view text) {
    if (text.empty()) return true;
    FormReader r(text);
    const bool signed_value = r.sign();
    bool fraction_coefficient = false;
    if (r.take("(")) {
        if (r.sign() && signed_value) return false;
        if (!r.number()) return false;
        fraction_coefficient = r.take("/");
        if (fraction_coefficient && !r.number()) return false;
        if (!r.take(")") || !r.take(root)) return false;
    } else if (!r.take(root)) {
        if (!r.number()) return false;
        if (!r.take(root)) return r.end_with_denominator();
    }
    if (!r.radicand()) return false;
    return fraction_coefficient ? r.at_end() : r.end_with_denominator();
}

}  // namespace Orvanti::entry
