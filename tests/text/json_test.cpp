// The one JSON writer: what it writes must parse as JSON whatever bytes the
// strings came with, and numbers must read back as the doubles they were.
#include "core/text/json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

namespace json = Orvanti::text::json;

TEST(Json, StringsAreValidUtf8WithControlCharactersEscaped) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"x : 9", "\"x : 9\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"1\n\n2\r\t", "\"1\\n\\n2\\r\\t\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"\x1B[2J\x7F", "\"\\u001b[2J\x7F\""},
        {"√ ─ ✓", "\"√ ─ ✓\""},
        {"\xE2\x88"
         "5",
         "\"\xEF\xBF\xBD"
         "5\""},
    };
    for (const auto& c : cases) EXPECT_EQ(json::quoted(c.in), c.out) << c.in;
}

TEST(Json, NumbersAreShortestAndNonFiniteOnesNull) {
    EXPECT_EQ(json::number(3.6), "3.6");
    EXPECT_EQ(json::number(-18.0 / 5), "-3.6");
    EXPECT_EQ(json::number(303.0), "303");
    EXPECT_EQ(json::number(-0.0), "0");
    EXPECT_EQ(json::number(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(json::number(1e-7), "1e-07");
    EXPECT_EQ(json::number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(json::number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(json::number(std::nullopt), "null");
}

TEST(Json, ValuesKeepTheirMembersInOrderInBothLayouts) {
    json::Value v = json::Object{{"screen", "Risultato"}, {"window", json::Array{390, 844}}};
    v.set("tap_ms", std::optional<double>{}).set("ok", true).set("none", nullptr);
    v.set("nested", json::Object{{"a", json::Array{}}, {"b", json::Object{}}});
    EXPECT_EQ(json::write(v),
              "{\"screen\":\"Risultato\",\"window\":[390,844],\"tap_ms\":null,\"ok\":true,"
              "\"none\":null,\"nested\":{\"a\":[],\"b\":{}}}");
    EXPECT_EQ(json::write(v, json::Layout::Spaced),
              "{\"screen\": \"Risultato\", \"window\": [390, 844], \"tap_ms\": null, \"ok\": true, "
              "\"none\": null, \"nested\": {\"a\": [], \"b\": {}}}");
    ASSERT_NE(v.find("window"), nullptr);
    EXPECT_EQ(v.find("window")->array().size(), 2U);
    EXPECT_EQ(v.find("missing"), nullptr);
    EXPECT_EQ(v, v);
    EXPECT_NE(v, json::Value(json::Object{}));
}

}  // namespace
