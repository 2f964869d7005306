// The runner's output never destroys its input, never reports a lost trace as success, and
// is valid UTF-8 JSON whatever bytes the text it quotes holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "app/session/JsonText.h"

using nlohmann::json;
using runner_test::kProbeScene;

namespace {

class RunnerOutputTest : public runner_test::RunnerTest {};

// A trace path that names the prefs or the script file, however spelled, is refused before
// anything is opened: the file keeps its bytes.
TEST_F(RunnerOutputTest, ATracePathThatIsAnInputFileIsRefused) {
    const std::string prefsText = R"({"version":1,"values":{"SCORE":{"int":7}}})";
    const std::string prefs = WriteFile("prefs.json", prefsText);
    const std::string script = WriteFile("script.txt", "1 tap 10 10\n");
    std::filesystem::create_symlink(script, Path("link.txt"));
    struct Case {
        std::string trace;
        const char* message;
    };
    const Case cases[] = {
        {prefs, "is the --prefs file"},
        {Path("./sub/../prefs.json"), "is the --prefs file"},
        {script, "is the --script file"},
        {Path("link.txt"), "is the --script file"},
    };
    std::filesystem::create_directories(Path("sub"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        const auto result = Run({"--scene", kProbeScene, "--frames", "3", "--prefs", prefs, "--script", script,
                                 "--trace", c.trace});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(ReadText(prefs), prefsText);
        EXPECT_EQ(ReadText(script), "1 tap 10 10\n");
    }
    // A prefs file that does not exist yet is still the same path as the trace.
    const auto result = Run({"--scene", kProbeScene, "--prefs", Path("new.json"), "--trace", Path("new.json")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(Path("new.json")));
}

// A trace that cannot be written after it opened (a full disk) fails the run with a message.
TEST_F(RunnerOutputTest, ATraceThatCannotBeWrittenFailsTheRun) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const auto result = Run({"--scene", kProbeScene, "--frames", "5", "--trace", "/dev/full"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("--trace: cannot write '/dev/full': No space left on device"), std::string::npos)
        << result.err;
}

// Text the runner quotes (a script's object name here) may hold any bytes; the trace stays
// valid UTF-8 JSON (the reader throws on anything else) and keeps well-formed characters.
TEST_F(RunnerOutputTest, TextThatIsNotUtf8IsTracedAsValidJson) {
    const std::string script = WriteFile("script.txt", "1 click caf\xc3\xa9 \xff\xfe \xed\xa0\x80 \xc0\xaf end\n");
    const auto result =
        Run({"--scene", kProbeScene, "--frames", "3", "--script", script, "--trace", Path("trace.jsonl")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<json> trace;
    ASSERT_NO_THROW(trace = ReadTrace(Path("trace.jsonl")));
    const auto warned = runner_test::Lines(trace, "log", "warning");
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0]["text"].get<std::string>(),
              "script line 1: click: no active UI object named 'caf\xc3\xa9 "
              "\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd end'");
}

TEST(JsonText, StringsAreEscapedAsValidUtf8) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\n\n\x01", R"("q\"b\\n\n\u0001")"},
        {"\xe2\x82\xac \xf0\x9f\x98\x80", "\"\xe2\x82\xac \xf0\x9f\x98\x80\""},  // kept as they are
        {"\x80", R"("\ufffd")"},                                                  // stray continuation
        {"\xc3", R"("\ufffd")"},                                                  // cut short at the end
        {"\xe2\x82x", R"("\ufffd\ufffdx")"},                                      // cut short mid-text
        {"\xc1\xbf", R"("\ufffd\ufffd")"},                                        // overlong
        {"\xe0\x80\xaf", R"("\ufffd\ufffd\ufffd")"},                              // overlong
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},                              // surrogate
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},                    // past U+10FFFF
        {"\xf5\xff", R"("\ufffd\ufffd")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
    };
    for (const Case& c : cases) {
        std::string out;
        session::json::AppendString(out, c.text);
        EXPECT_EQ(out, c.json) << c.json;
        EXPECT_TRUE(json::accept(out)) << c.json;
    }
}

}  // namespace
