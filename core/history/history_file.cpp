#include "core/history/history_file.hpp"

#include <array>
#include <cstdio>

#include "core/entry/value_form.hpp"
#include "core/history/history.hpp"
#include "core/navigation/screen_names.hpp"

namespace Orvanti::history {

namespace {

namespace json = text::json;
namespace names = navigation::screen_names;
using entry::BoardKind;

// Longer than any term a solve writes, or any time.
constexpr std::size_t max_term = 256;
constexpr std::size_t max_time = 40;

json::Value x_json(const std::optional<HistoryEntry::Solved>& x) {
    if (!x) return {};
    json::Value out = json::Object{};
    out.set("exact", x->exact ? json::Value(*x->exact) : json::Value());
    out.set("decimal", x->decimal ? json::Value(*x->decimal) : json::Value());
    return out;
}

json::Value verdict_json(solving::Verdict v) {
    if (v == solving::Verdict::none) return {};
    return json::Value(std::string(solving::verdict_name(v)));
}

// Reads one entry; a reason when it is not one the app writes.
class EntryReader {
  public:
    explicit EntryReader(const json::Value& v) : v_(v) {}

    std::optional<HistoryEntry> read() {
        HistoryEntry e;
        const std::string* kind = string("kind");
        const auto named = kind ? entry::board_kind_named(*kind) : std::nullopt;
        if (!named) return fault("an entry of no kind the app knows");
        e.kind = *named;
        if (!values(e)) return std::nullopt;
        const std::string* outcome = string("outcome");
        if (outcome == nullptr || !outcome_fits(e.kind, *outcome))
            return fault("an entry with an outcome of no screen it can have");
        e.outcome = *outcome;
        if (!x(e) || !verdict(e)) return std::nullopt;
        const std::string* time = string("time");
        if (time == nullptr || time->size() > max_time) return fault("an entry without its time");
        e.time = *time;
        return e;
    }
    const std::string& error() const { return error_; }

  private:
    std::nullopt_t fault(std::string why) {
        error_ = std::move(why);
        return std::nullopt;
    }
    bool refuse(std::string why) {
        error_ = std::move(why);
        return false;
    }
    const std::string* string(std::string_view name) const {
        const json::Value* m = v_.find(name);
        return m ? m->as_string() : nullptr;
    }

    static bool outcome_fits(BoardKind kind, std::string_view outcome) {
        if (kind == BoardKind::check) return outcome == names::Verificatore_proporzioni;
        return outcome == names::Risultato || outcome == names::Non_posizionata_x ||
               outcome == names::Proporzione_impossibile;
    }

    bool values(HistoryEntry& e) {
        const json::Value* m = v_.find("values");
        const std::vector<json::Value>* list = m ? m->as_array() : nullptr;
        if (list == nullptr || list->size() != e.values.size())
            return refuse("an entry without its four values");
        for (std::size_t i = 0; i < e.values.size(); ++i) {
            const std::string* s = (*list)[i].as_string();
            if (s == nullptr || (*s != "x" && !entry::is_value_form(*s)))
                return refuse("an entry with a value in no form a board takes");
            e.values[i] = *s;
        }
        return true;
    }

    // A solve that reached its result has its x, and nothing else has one.
    bool x(HistoryEntry& e) {
        const json::Value* m = v_.find("x");
        const bool result = e.outcome == names::Risultato;
        if (m == nullptr || m->is_null()) {
            if (result) return refuse("a result without its x");
            return true;
        }
        if (!result) return refuse("an x where there is no result");
        const json::Value* exact = m->find("exact");
        const json::Value* decimal = m->find("decimal");
        if (exact == nullptr || decimal == nullptr) return refuse("an x without its values");
        HistoryEntry::Solved solved;
        if (const std::string* s = exact->as_string()) {
            if (s->empty() || s->size() > max_term) return refuse("an exact x of no term");
            solved.exact = *s;
        } else if (!exact->is_null()) {
            return refuse("an exact x of no term");
        }
        if (const std::optional<double> d = decimal->as_number()) {
            solved.decimal = *d;
        } else if (!decimal->is_null()) {
            return refuse("a decimal x that is no number");
        }
        e.x = solved;
        return true;
    }

    // A check has its verdict, and a solve none.
    bool verdict(HistoryEntry& e) {
        const json::Value* m = v_.find("verdict");
        const std::string* name = m ? m->as_string() : nullptr;
        if (e.kind != BoardKind::check) {
            if (m != nullptr && !m->is_null()) return refuse("a verdict on a solve");
            return true;
        }
        for (const solving::Verdict v :
             {solving::Verdict::correct, solving::Verdict::wrong, solving::Verdict::impossible}) {
            if (name != nullptr && *name == solving::verdict_name(v)) {
                e.verdict = v;
                return true;
            }
        }
        return refuse("a check without its verdict");
    }

    const json::Value& v_;
    std::string error_;
};

}  // namespace

json::Value entry_json(const HistoryEntry& e, bool with_time) {
    json::Value values = json::Array{};
    for (const std::string& v : e.values) values.push(json::Value(v));
    json::Value out = json::Object{};
    out.set("kind", json::Value(std::string(entry::board_kind_name(e.kind))))
        .set("values", std::move(values))
        .set("outcome", json::Value(e.outcome))
        .set("x", x_json(e.x))
        .set("verdict", verdict_json(e.verdict));
    if (with_time) out.set("time", json::Value(e.time));
    return out;
}

json::Value history_dump(const std::deque<HistoryEntry>& entries) {
    json::Value out = json::Array{};
    for (const HistoryEntry& e : entries) out.push(entry_json(e, false));
    return out;
}

std::string write_history(const std::deque<HistoryEntry>& entries) {
    json::Value list = json::Array{};
    for (const HistoryEntry& e : entries) list.push(entry_json(e, true));
    json::Value out = json::Object{};
    out.set("format", json::Value(std::string(format_name)))
        .set("version", json::Value(format_version))
        .set("entries", std::move(list));
    return json::write(out) + "\n";
}

ReadHistory read_history(std::string_view text) {
    const json::Parsed parsed = json::parse(text, {max_history_text, 8});
    if (!parsed.value) return {std::nullopt, "not JSON: " + parsed.error};
    const json::Value& root = *parsed.value;
    const json::Value* format = root.find("format");
    if (format == nullptr || format->as_string() == nullptr || *format->as_string() != format_name)
        return {std::nullopt, "not a history of this app's"};
    const json::Value* version = root.find("version");
    if (version == nullptr || version->as_number() != double{format_version})
        return {std::nullopt, "a history of another version"};
    const json::Value* list = root.find("entries");
    if (list == nullptr || list->as_array() == nullptr)
        return {std::nullopt, "a history without its entries"};
    if (list->as_array()->size() > History::capacity)
        return {std::nullopt, "more entries than a history holds"};
    std::deque<HistoryEntry> entries;
    for (const json::Value& item : *list->as_array()) {
        EntryReader reader(item);
        std::optional<HistoryEntry> e = reader.read();
        if (!e) return {std::nullopt, reader.error()};
        entries.push_back(std::move(*e));
    }
    return {std::move(entries), {}};
}

// Days to a civil date in the proleptic Gregorian calendar (H. Hinnant's
// algorithm), which std::chrono's calendar would give where every toolchain
// the app builds with has it.
std::string utc_time(long long seconds) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    std::array<char, 96> buf{};
    std::snprintf(buf.data(), buf.size(), "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", year, month,
                  day, rest / 3600, rest / 60 % 60, rest % 60);
    return buf.data();
}

}  // namespace Orvanti::history
