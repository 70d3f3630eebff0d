#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/json.hpp"

namespace {

namespace json = Orvanti::text::json;

TEST(JsonRead, ReadsWhatTheGrammarAllowsAndWritesItBack) {
    // Each text, and the compact form the writer gives for what was read.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"null", "null"},
        {" true ", "true"},
        {"\t\r\nfalse\n", "false"},
        {"0", "0"},
        {"-0", "0"},
        {"-12.5e-3", "-0.0125"},
        {"3.6", "3.6"},
        {"1E+2", "100"},
        {"\"x : 9\"", "\"x : 9\""},
        {R"("\" \\ \/ \b \f \n \r \t")", R"("\" \\ / \u0008 \u000c \n \r \t")"},
        {R"("\u221a\u00e8")", "\"√è\""},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
        {"[]", "[]"},
        {"{}", "{}"},
        {R"([1, [2, {"a": []}], "b"])", R"([1,[2,{"a":[]}],"b"])"},
        {R"({"b": 1, "a": {"c": null}})", R"({"b":1,"a":{"c":null}})"},
    };
    for (const auto& c : cases) {
        const json::Parsed p = json::parse(c.text);
        ASSERT_TRUE(p.value) << c.text << ": " << p.error;
        EXPECT_EQ(json::write(*p.value), c.written) << c.text;
        const json::Parsed again = json::parse(json::write(*p.value));
        ASSERT_TRUE(again.value) << c.text;
        EXPECT_EQ(json::write(*again.value), c.written) << c.text;
    }
}

TEST(JsonRead, RefusesEveryTextOutsideTheGrammarWithAReason) {
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "ends where a value should be"},
        {"  ", "ends where a value should be"},
        {"nul", "not a value"},
        {"True", "not a value"},
        {"1 2", "text after the value"},
        {"[1,]", "not a value"},
        {"{\"a\":1,}", "a member without a name"},
        {"[1 2]", "an array not closed"},
        {"[1", "an array not closed"},
        {"{\"a\" 1}", "without \":\""},
        {"{\"a\":1 \"b\":2}", "an object not closed"},
        {"{a:1}", "a member without a name"},
        {"{\"a\":1,\"a\":2}", "a member named twice"},
        {"// note\n1", "not a value"},
        {"01", "leading 0"},
        {"+1", "not a value"},
        {".5", "not a value"},
        {"1.", "without digits after"},
        {"1e", "without an exponent"},
        {"1e400", "out of range"},
        {"-", "not a number"},
        {"NaN", "not a value"},
        {"\"open", "a string not closed"},
        {"\"tab\there\"", "a control character"},
        {std::string("\"nul\0\"", 6), "a control character"},
        {"\"\\x41\"", "a bad escape"},
        {"\"\\u12\"", "a bad \\u escape"},
        {"\"\\ud800\"", "a bad \\u escape"},
        {"\"\\udc00\"", "a bad \\u escape"},
        {"\"\\ud800\\u0041\"", "a bad \\u escape"},
        {"\"\xC3\x28\"", "not UTF-8"},
        {"\"\xED\xA0\x80\"", "not UTF-8"},
        {"\xEF\xBB\xBFnull", "not a value"},
    };
    for (const auto& c : cases) {
        const json::Parsed p = json::parse(c.text);
        EXPECT_FALSE(p.value) << c.text;
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << c.text << ": " << p.error;
    }
}

TEST(JsonRead, KeepsWithinItsSizeAndDepth) {
    const json::Limits limits{64, 3};
    EXPECT_TRUE(json::parse("[[[1]]]", limits).value);
    const json::Parsed deep = json::parse("[[[[1]]]]", limits);
    EXPECT_FALSE(deep.value);
    EXPECT_NE(deep.error.find("nested deeper than 3"), std::string::npos) << deep.error;
    const json::Parsed big = json::parse(std::string(65, ' ') + "1", limits);
    EXPECT_FALSE(big.value);
    EXPECT_NE(big.error.find("larger than 64 bytes"), std::string::npos) << big.error;
    // A depth no stack would hold comes back as a reason, not a crash.
    EXPECT_FALSE(json::parse(std::string(100000, '['), {std::size_t{1} << 20, 16}).value);
}

TEST(JsonRead, LooksUpWhatItReadByKind) {
    const json::Parsed p = json::parse(R"({"n": -3, "s": "a", "b": true, "l": [1], "o": {}})");
    ASSERT_TRUE(p.value) << p.error;
    const json::Value& v = *p.value;
    EXPECT_EQ(v.find("n")->as_number(), -3.0);
    EXPECT_EQ(*v.find("s")->as_string(), "a");
    EXPECT_EQ(v.find("b")->as_boolean(), true);
    EXPECT_EQ(v.find("l")->as_array()->size(), 1U);
    EXPECT_NE(v.find("o")->as_object(), nullptr);
    // Another kind than asked is nothing, never a throw.
    EXPECT_EQ(v.find("s")->as_number(), std::nullopt);
    EXPECT_EQ(v.find("n")->as_string(), nullptr);
    EXPECT_EQ(v.find("o")->as_array(), nullptr);
    EXPECT_EQ(v.find("missing"), nullptr);
    EXPECT_EQ(v.find("n")->find("n"), nullptr);
    // A string the writer was given with ill-formed bytes reads back valid.
    const json::Parsed back =
        json::parse(json::write(json::Object{{"s", "a\x80z"}, {"none", std::optional<double>{}}}));
    ASSERT_TRUE(back.value) << back.error;
    EXPECT_EQ(*back.value->find("s")->as_string(), "a\xEF\xBF\xBDz");
    EXPECT_TRUE(back.value->find("none")->is_null());
}

}  // namespace
