// Files no save ever wrote: values nested very deep, numbers outside their type's range, huge
// values, and text at the edges of the JSON grammar. None may crash the store or cost the rest
// of the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesFormat.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::CapturingLogSink;
using engine::LogLevel;
using engine::Preferences;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    text.reserve((open.size() + close.size()) * static_cast<std::size_t>(depth) + 2);
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

std::string WithValues(const std::string& members, const std::string& topLevel = {}) {
    return R"({"version":1,)" + topLevel + R"("values":{)" + members + R"(,"KEEP":{"int":7}}})";
}

struct HostileCase {
    const char* what;
    std::string text;
    const char* skippedKey;  // the key warned about; nullptr when only a top-level member is ignored
};

// Loads text from a file and checks the rest survived: KEEP is there, the file stays in place,
// every warning is short and names the skipped key.
void ExpectOnlyTheBadValueLost(const HostileCase& c) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.File("prefs.json");
    WriteBytes(path, c.text);
    CapturingLogSink sink;
    Preferences prefs(path);
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("KEEP"), 7);
    EXPECT_EQ(prefs.Count(), 1u);
    EXPECT_TRUE(dir.Names("prefs.json.corrupt-").empty());
    EXPECT_EQ(ReadBytes(path).size(), c.text.size());
    EXPECT_EQ(sink.Count(LogLevel::Warning), c.skippedKey ? 1 : 0);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0);
    for (const auto& line : sink.lines) {
        EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 400);
        if (c.skippedKey) {
            EXPECT_NE(line.text.find(c.skippedKey), std::string::npos) << line.text;
        }
    }
}

// A value nested 70 000 deep once overflowed the stack while its warning was built, at every
// start. It is a well-formed value of no usable type: skipped like any other.
TEST(PreferencesHostileFile, DeeplyNestedValuesAreSkippedWithoutRecursion) {
    const HostileCase cases[] = {
        {"arrays as the entry", WithValues(R"("X":)" + Nested("[", "]", 70000)), "\"X\""},
        {"arrays under int", WithValues(R"("X":{"int":)" + Nested("[", "]", 70000) + "}"), "\"X\""},
        {"objects under string", WithValues(R"("X":{"string":)" + Nested(R"({"a":)", "}", 70000) + "}"), "\"X\""},
        {"objects under an unknown type", WithValues(R"("X":{"list":)" + Nested(R"({"a":[)", "]}", 50000) + "}"),
         "\"X\""},
        {"an ignored top-level member", WithValues(R"("Y":{"bool":1})", R"("junk":)" + Nested("[", "]", 70000) + ","),
         "\"Y\""},
    };
    for (const auto& c : cases) ExpectOnlyTheBadValueLost(c);
}

// One number outside its type's range once made the whole file "not valid JSON" and moved it
// aside. It costs only its own value; an ignored member costs nothing.
TEST(PreferencesHostileFile, NumbersOutOfRangeSkipOnlyTheirValue) {
    const HostileCase cases[] = {
        {"float above the float range", WithValues(R"("VOL":{"float":1e39})"), "\"VOL\""},
        {"float below the float range", WithValues(R"("VOL":{"float":-3.5e38})"), "\"VOL\""},
        {"float above the double range", WithValues(R"("VOL":{"float":1e400})"), "\"VOL\""},
        {"int above the double range", WithValues(R"("N":{"int":1e400})"), "\"N\""},
        {"int of 30 digits", WithValues(R"("N":{"int":123456789012345678901234567890})"), "\"N\""},
        {"top-level member", WithValues(R"("Z":"z")", R"("junk":1e400,)"), "\"Z\""},
    };
    for (const auto& c : cases) ExpectOnlyTheBadValueLost(c);

    // Tiny numbers are not out of range: they read as the nearest float.
    engine::PreferenceMap values;
    const auto decoded = engine::prefs_format::Decode(WithValues(R"("T":{"float":1e-60})"), values);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(std::get<float>(values.at("T")), 0.0f);
}

// A warning quotes at most a short stretch of a value or key; a 10 MB value once gave a 10 MB
// line.
TEST(PreferencesHostileFile, WarningsQuoteHugeValuesAndKeysShortly) {
    const std::string huge(10'000'000, 'x');
    const HostileCase cases[] = {
        {"huge string as an int", WithValues(R"("N":{"int":")" + huge + R"("})"), "\"N\""},
        {"huge array as an entry", WithValues(R"("A":[)" + std::string(5'000'000, '1').insert(1, ",") + "]"), "\"A\""},
        {"huge key", WithValues("\"" + huge + R"(":{"bool":true})"), "\"xxxxxxxx"},
        {"huge unknown type", WithValues(R"("T":{")" + huge + R"(":1})"), "\"T\""},
    };
    for (const auto& c : cases) ExpectOnlyTheBadValueLost(c);

    engine::PreferenceMap values;
    const auto decoded = engine::prefs_format::Decode(cases[0].text, values);
    ASSERT_EQ(decoded.skipped.size(), 1u);
    EXPECT_NE(decoded.skipped[0].find("(10000002 bytes)"), std::string::npos) << decoded.skipped[0].substr(0, 200);
}

// The reader is this store's own; the JSON library is the reference for what is valid JSON.
// Each text is checked both ways: a text the library rejects is "not valid JSON", and one it
// accepts is read as a store, whatever its members.
TEST(PreferencesHostileFile, TheReaderAcceptsExactlyValidJson) {
    const std::vector<std::string> texts = {
        // valid
        R"( {"version" : 1 , "values" : { } } )",
        "{\"version\":1,\"values\":{\"s\":{\"string\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\\u0000\"}}}",
        R"({"version":1,"values":{"a":{"int":-0},"b":{"float":-0.5E+3},"c":{"float":0e0}},"x":[true,false,null,{}]})",
        "{\"version\":1,\"values\":{\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\":{\"int\":1}}}",
        R"({"values":{"k":{"int":1}},"version":1,"values":{"k":{"int":2}}})",
        // not valid
        R"({"version":1,"values":{},})",
        R"({"version":1,"values":{"a":{"int":1},}})",
        R"({"version":1,"values":{}} x)",
        R"({"version":1,"values":{}} {})",
        R"({"version":1,/* c */"values":{}})",
        R"({'version':1,"values":{}})",
        R"({"version":01,"values":{}})",
        R"({"version":+1,"values":{}})",
        R"({"version":1.,"values":{}})",
        R"({"version":.5,"values":{}})",
        R"({"version":1e,"values":{}})",
        R"({"version":NaN,"values":{}})",
        R"({"version":1,"values":{"a":{"float":Infinity}}})",
        R"({"version":1,"values":{"a":{"string":"\x"}}})",
        R"({"version":1,"values":{"a":{"string":"\u12"}}})",
        R"({"version":1,"values":{"a":{"string":"\ud800"}}})",
        R"({"version":1,"values":{"a":{"string":"\udc00"}}})",
        R"({"version":1,"values":{"a":{"string":"\ud800\u0041"}}})",
        "{\"version\":1,\"values\":{\"a\":{\"string\":\"tab\there\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"string\":\"\xff\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"string\":\"\xc0\xaf\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"string\":\"\xed\xa0\x80\"}}}",
        "{\"version\":1,\"values\":{\"a\":{\"string\":\"\xe2\x82\"}}}",
        R"({"version":1,"values":{"a":[1 2]}})",
        R"({"version":1,"values":{"a":[1,]}})",
        R"({"version":1,"values":{"a":{"x" 1}}})",
        R"({"version":1,"values":{"a":tru}})",
        R"({"version":1,"values":{"a":[[[]]})",
        R"({"version":1,"values":{"a":{"b":{"c":}}}})",
        R"({"version":1,"values":{"a":"b")",
        "",
        "   ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        engine::PreferenceMap values;
        const auto decoded = engine::prefs_format::Decode(text, values);
        const bool notJson = !decoded.ok && decoded.error.rfind("not valid JSON", 0) == 0;
        EXPECT_EQ(notJson, !nlohmann::json::accept(text)) << decoded.error;
        if (notJson) {
            EXPECT_NE(decoded.error.find(" at line 1, column "), std::string::npos) << decoded.error;
            EXPECT_TRUE(values.empty());
        }
    }

    // What the valid ones read as.
    engine::PreferenceMap values;
    ASSERT_TRUE(engine::prefs_format::Decode(texts[1], values).ok);
    EXPECT_EQ(std::get<std::string>(values.at("s")),
              std::string("\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80\0", 15));
    ASSERT_TRUE(engine::prefs_format::Decode(texts[2], values).ok);
    EXPECT_EQ(std::get<float>(values.at("b")), -500.0f);
    ASSERT_TRUE(engine::prefs_format::Decode(texts[4], values).ok);
    EXPECT_EQ(std::get<int>(values.at("k")), 2);  // a repeated member: the last one counts
}

}  // namespace
