// How the store treats files it did not just write: corrupt ones, odd values in a good one,
// and files left behind by a process killed while saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "support/NodeGuard.h"

namespace {

using engine::CapturingLogSink;
using engine::LogLevel;
using engine::Preferences;
using prefs_test::HasLine;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

const char* const kPrefs = "prefs.json";

struct CorruptCase {
    const char* what;
    std::string bytes;
};

const CorruptCase kCorrupt[] = {
    {"binary garbage", std::string("\x00\x01\xFF\xFEgarbage", 11)},
    {"truncated", "{\"version\": 1, \"values\": {\"SCORE\": {\"int\": 1"},
    {"empty file", ""},
    {"not an object", "[1, 2, 3]"},
    {"no version", "{\"values\": {}}"},
    {"version as text", "{\"version\": \"1\", \"values\": {}}"},
    {"future version", "{\"version\": 2, \"values\": {\"SCORE\": {\"int\": 1}}}"},
    {"values not an object", "{\"version\": 1, \"values\": [{\"int\": 1}]}"},
    {"no values", "{\"version\": 1}"},
};

// "prefs.json.corrupt-YYYYMMDD-HHMMSS", optionally followed by "-<counter>".
bool IsMovedAsideName(std::string_view name) {
    const std::string_view prefix = "prefs.json.corrupt-";
    const std::string_view shape = "dddddddd-dddddd";
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    if (name.size() < shape.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        const char want = i < shape.size() ? shape[i] : (i == shape.size() ? '-' : 'd');
        if (want == 'd' ? !digit : name[i] != want) return false;
    }
    return name.size() != shape.size() + 1;  // a trailing "-" needs its counter
}

TEST(PreferencesRecovery, CorruptFileIsMovedAsideReportedAndStartsEmpty) {
    for (const auto& c : kCorrupt) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File(kPrefs);
        WriteBytes(path, c.bytes);

        CapturingLogSink sink;
        Preferences prefs(path);
        prefs.SetInt("pending", 1);
        EXPECT_FALSE(prefs.Load());
        EXPECT_EQ(prefs.Count(), 0u);

        const auto moved = dir.Names("prefs.json.corrupt-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(IsMovedAsideName(moved[0])) << moved[0];
        EXPECT_EQ(ReadBytes(dir.File(moved[0])), c.bytes);
        EXPECT_FALSE(prefs_test::Exists(path));
        EXPECT_TRUE(HasLine(sink, LogLevel::Warning, {path, dir.File(moved[0])})) << c.what;
        EXPECT_EQ(sink.Count(LogLevel::Error), 0);

        // The store carries on, and the moved copy is left alone.
        prefs.SetInt("SCORE", 9);
        ASSERT_TRUE(prefs.Save());
        Preferences reloaded(path);
        EXPECT_TRUE(reloaded.Load());
        EXPECT_EQ(reloaded.GetInt("SCORE"), 9);
        EXPECT_EQ(ReadBytes(dir.File(moved[0])), c.bytes);
    }
}

TEST(PreferencesRecovery, MovingAsideNeverReplacesAnEarlierCopy) {
    TempDir dir;
    const std::string path = dir.File(kPrefs);
    // Occupy the names for this second and the next, as if earlier loads had just moved files.
    std::vector<std::string> occupied;
    for (std::time_t t = std::time(nullptr), end = t + 2; t < end; ++t) {
        std::tm local {};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        occupied.push_back(path + ".corrupt-" + stamp);
        WriteBytes(occupied.back(), "earlier copy");
    }
    WriteBytes(path, "first bad file");
    Preferences prefs(path);
    EXPECT_FALSE(prefs.Load());
    WriteBytes(path, "second bad file");
    EXPECT_FALSE(prefs.Load());

    for (const auto& name : occupied) EXPECT_EQ(ReadBytes(name), "earlier copy");
    const auto moved = dir.Names("prefs.json.corrupt-");
    ASSERT_EQ(moved.size(), 4u);
    std::vector<std::string> contents;
    for (const auto& name : moved) contents.push_back(ReadBytes(dir.File(name)));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"earlier copy", "earlier copy", "first bad file", "second bad file"}));
}

TEST(PreferencesRecovery, FileThatCannotBeMovedAsideIsNeverOverwritten) {
    // A name that fits with the temporary suffix but not with the longer ".corrupt-..." one,
    // so the move fails even for root.
    TempDir dir;
    const std::string path = dir.File(std::string(236, 'p'));
    WriteBytes(path, "precious but unreadable");

    CapturingLogSink sink;
    Preferences prefs(path);
    EXPECT_FALSE(prefs.Load());
    EXPECT_TRUE(HasLine(sink, LogLevel::Error, {path, "moved aside"}));
    prefs.SetInt("SCORE", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"not saving", path}));
    EXPECT_EQ(ReadBytes(path), "precious but unreadable");

    // Once the file is dealt with, the store saves again.
    std::remove(path.c_str());
    EXPECT_TRUE(prefs.Load());
    prefs.SetInt("SCORE", 2);
    EXPECT_TRUE(prefs.Save());
}

TEST(PreferencesRecovery, ValuesOfUnknownTypeAreSkippedWithAWarning) {
    TempDir dir;
    const std::string path = dir.File(kPrefs);
    const std::string text = R"({
      "version": 1,
      "comment": "extra top-level members are ignored",
      "values": {
        "good int": {"int": 3},
        "int max": {"int": 2147483647},
        "int min": {"int": -2147483648},
        "float written as int": {"float": 2},
        "float infinity": {"float": "inf"},
        "good string": {"string": "yes"},
        "bad bool": {"bool": true},
        "bad bare": 5,
        "bad two tags": {"int": 1, "float": 2.0},
        "bad no tag": {},
        "bad int fraction": {"int": 1.5},
        "bad int too big": {"int": 2147483648},
        "bad int too small": {"int": -2147483649},
        "bad string number": {"string": 5},
        "bad float text": {"float": "fast"}
      }
    })";
    WriteBytes(path, text);

    CapturingLogSink sink;
    Preferences prefs(path);
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("good int"), 3);
    EXPECT_EQ(prefs.GetInt("int max"), 2147483647);
    EXPECT_EQ(prefs.GetInt("int min"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("float written as int"), 2.0f);
    EXPECT_EQ(prefs.GetInt("float written as int", -1), -1);  // typed by its tag, not its digits
    EXPECT_EQ(prefs.GetFloat("float infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetString("good string"), "yes");
    EXPECT_EQ(prefs.Count(), 6u);

    int skipped = 0;
    prefs.ForEach([](std::string_view key, const engine::PreferenceValue&) {
        EXPECT_NE(key.substr(0, 4), "bad ") << key;
    });
    for (const char* key : {"bad bool", "bad bare", "bad two tags", "bad no tag", "bad int fraction", "bad int too big",
                            "bad int too small", "bad string number", "bad float text"}) {
        EXPECT_TRUE(HasLine(sink, LogLevel::Warning, {path, std::string("\"") + key + "\""})) << key;
        ++skipped;
    }
    EXPECT_EQ(sink.Count(LogLevel::Warning), skipped);
    EXPECT_EQ(ReadBytes(path), text);  // a readable file stays where it is
    EXPECT_TRUE(dir.Names("prefs.json.corrupt-").empty());
}

// --- A saver killed at random moments -------------------------------------------------------

constexpr int kCrashKeys = 200;

std::string CrashKey(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "key%03d", i);
    return name;
}

// One consistent generation of the store: every value derives from counter. The string's
// length varies so that a torn write would change the file's size.
void WriteGeneration(Preferences& prefs, int counter) {
    prefs.SetInt("counter", counter);
    for (int i = 0; i < kCrashKeys; ++i) prefs.SetInt(CrashKey(i), counter);
    prefs.SetFloat("float", static_cast<float>(counter) * 0.25f);
    prefs.SetString("string", std::string(static_cast<std::size_t>(counter % 97), 'x') + std::to_string(counter));
}

// Runs in the child: continue from the saved generation and save new ones until killed.
// Tells the parent through readyFd once the first save is done.
[[noreturn]] void SaveUntilKilled(const std::string& path, int readyFd) {
    Preferences prefs(path);
    if (!prefs.Load()) _exit(2);
    int counter = prefs.GetInt("counter", 0);
    for (bool first = true;; first = false) {
        WriteGeneration(prefs, ++counter);
        if (!prefs.Save()) _exit(3);
        const char ready = 1;
        if (first && write(readyFd, &ready, 1) != 1) _exit(4);
    }
}

TEST(PreferencesRecovery, SaverKilledAtRandomMomentsAlwaysLeavesACompleteFile) {
    STEPFALL_SKIP_UNDER_NODE("needs fork()");
    TempDir dir;
    const std::string path = dir.File(kPrefs);
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> killDelayMicros(0, 4000);
    int lastCounter = 0;
    int killedMidSave = 0;  // rounds where the kill left a temporary file behind

    // At least 30 rounds, and more until enough kills landed between creating the temporary
    // file and renaming it: without those the test would prove nothing. STEPFALL_KILL_ROUNDS
    // asks for more (scripts/kill-test.sh runs 1000 and more this way).
    const char* asked = std::getenv("STEPFALL_KILL_ROUNDS");
    const int kMinRounds = asked != nullptr && std::atoi(asked) > 30 ? std::atoi(asked) : 30;
    const int kMaxRounds = kMinRounds + 400;
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the save is dominated by instrumented serialising, and kills
    // rarely land in the rename window; the file must still always load.
    constexpr int kWantedMidSaveKills = 0;
#else
    constexpr int kWantedMidSaveKills = 8;
#endif
    int round = 0;
    for (; round < kMinRounds || (killedMidSave < kWantedMidSaveKills && round < kMaxRounds); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveUntilKilled(path, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        // The moment of the kill is what varies; no timing is measured.
        if (started) usleep(static_cast<useconds_t>(killDelayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the saver exited before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver failed, status " << status;
        if (!dir.Names("prefs.json.tmp-").empty()) ++killedMidSave;

        CapturingLogSink sink;
        Preferences loaded(path);
        ASSERT_TRUE(loaded.Load());
        EXPECT_TRUE(sink.lines.empty());
        const int counter = loaded.GetInt("counter", -1);
        ASSERT_GT(counter, lastCounter);  // at least the child's first save is there
        for (int i = 0; i < kCrashKeys; ++i) ASSERT_EQ(loaded.GetInt(CrashKey(i), -1), counter) << CrashKey(i);
        EXPECT_EQ(loaded.GetFloat("float"), static_cast<float>(counter) * 0.25f);
        EXPECT_EQ(loaded.GetString("string"),
                  std::string(static_cast<std::size_t>(counter % 97), 'x') + std::to_string(counter));
        EXPECT_EQ(loaded.Count(), static_cast<std::size_t>(kCrashKeys + 3));
        lastCounter = counter;
        // Loading removed the dead saver's temporary file.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{kPrefs});
    }
    EXPECT_GE(killedMidSave, kWantedMidSaveKills) << "after " << round << " rounds";
    std::printf("kill test: %d kills, %d of them mid-save (a temporary file left), 0 torn or lost files, "
                "last generation %d\n",
                round, killedMidSave, lastCounter);
    RecordProperty("rounds", round);
    RecordProperty("killed_mid_save", killedMidSave);
    RecordProperty("last_counter", lastCounter);
}

}  // namespace
