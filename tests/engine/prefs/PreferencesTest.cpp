/*
 * Exercises a typed key/value store that keeps int, float and string values in memory and writes
 * them as one JSON document on Save. The file tests give each case its own temporary directory,
 * save through one store and read back through a second one on the same path, so what is checked
 * is the file and not leftover memory. The value tests use a store without a path. Log output goes
 * to a capturing sink, which shows both that ordinary work is silent and that failed saves name
 * their path. The last test covers the process-wide current store and its fallback.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "tests/engine/prefs/PrefsTestSupport.h"
#include "support/NodeGuard.h"
#include "support/FloatBits.h"

namespace {

using engine::CapturingLogSink;
using engine::LogLevel;
using engine::Preferences;
using prefs_test::HasLine;
using prefs_test::TempDir;

using test_support::Bits;

// These defaults equal no value in the tables below, so a getter that returns one has found the
// key missing or held as another type.
constexpr int kNoInt = -987654;
constexpr float kNoFloat = -987.5f;
constexpr const char* kNoString = "<missing>";

struct IntCase {
    const char* key;
    int value;
};
struct FloatCase {
    const char* key;
    float value;
};
// The value is a std::string because one case holds a nul in the middle: 6 letters, the nul and 5
// letters make the length of 12, which a plain char pointer would cut to 6.
struct StringCase {
    const char* key;
    std::string value;
};

const IntCase kInts[] = {
    {"int zero", 0}, {"int one", 1}, {"int minus one", -1}, {"int max", INT_MAX}, {"int min", INT_MIN}, {"SCORE", 12},
};

// Values at the edges of float: both zeros, subnormals, the largest finite values and infinities.
// Text with too few digits, or a parser that flushes small values to zero, would change at least
// one of them.
const FloatCase kFloats[] = {
    {"float half", 0.5f},
    {"float tenth", 0.1f},
    {"float third", 1.0f / 3.0f},
    {"float integral", 2.0f},  // must come back as a float, not as the int 2
    {"float big integral", 16777216.0f},
    {"float negative zero", -0.0f},
    {"float positive zero", 0.0f},
    {"float smallest normal", FLT_MIN},
    {"float largest subnormal", std::nextafter(FLT_MIN, 0.0f)},
    {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
    {"float max", FLT_MAX},
    {"float lowest", -FLT_MAX},
    {"float just below one", std::nextafter(1.0f, 0.0f)},
    {"float many digits", 123456.789f},
    {"float tiny", 1.0e-30f},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float minus infinity", -std::numeric_limits<float>::infinity()},
};

// The unicode literal is split before the letter e because a hex escape takes in every hex digit
// that follows it, and e is one.
const StringCase kStrings[] = {
    {"string empty", ""},
    {"BACKGROUND_COLOR", "#1f2a44"},
    {"string quotes", "say \"hi\" and 'bye'"},
    {"string backslashes", "C:\\path\\to\\\"x\"\\"},
    {"string whitespace", "line\nbreak\ttab\r  spaces  "},
    {"string control", "\x01\x02\x1f\x7f"},
    {"string unicode", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x98\x83 \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC"},
    {"string with nul", std::string("before\0after", 12)},
    {"string that looks like an entry", "{\"int\": 1}"},
    // Keys are as free as values.
    {"", "empty key"},
    {"key \"quoted\" \\ slashed", "awkward key"},
    {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "unicode key"},
    {"version", "a key named like the file's own fields"},
    {"values", "likewise"},
};

// Keys must be distinct across the three tables: a set replaces the old value whatever its type,
// so a shared key would lose an entry and break the count in ExpectFilled.
void Fill(Preferences& prefs) {
    for (const auto& c : kInts) prefs.SetInt(c.key, c.value);
    for (const auto& c : kFloats) prefs.SetFloat(c.key, c.value);
    for (const auto& c : kStrings) prefs.SetString(c.key, c.value);
    // The NaNs stay out of kFloats because ExpectFilled asks only that they come back as NaN with
    // the same sign, not with the same bits.
    prefs.SetFloat("float nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("float minus nan", -std::numeric_limits<float>::quiet_NaN());
}

// Checks that loaded holds exactly what Fill stored, with each value's type intact.
void ExpectFilled(const Preferences& loaded) {
    for (const auto& c : kInts) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(loaded.GetInt(c.key, kNoInt), c.value);
        // An int must not read as a string. GetFloat is not tried here, since an int does convert
        // to float.
        EXPECT_EQ(loaded.GetString(c.key, kNoString), kNoString);
    }
    for (const auto& c : kFloats) {
        SCOPED_TRACE(c.key);
        // Bits are compared because == treats 0.0f and -0.0f as equal and would miss a lost sign.
        EXPECT_EQ(Bits(loaded.GetFloat(c.key, kNoFloat)), Bits(c.value));
        // For a whole number such as 2.0f this shows that it was not read back as an int.
        EXPECT_EQ(loaded.GetInt(c.key, kNoInt), kNoInt);
    }
    for (const auto& c : kStrings) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(loaded.GetString(c.key, kNoString), c.value);
        EXPECT_EQ(loaded.GetInt(c.key, kNoInt), kNoInt);
    }
    for (const char* key : {"float nan", "float minus nan"}) {
        SCOPED_TRACE(key);
        const float value = loaded.GetFloat(key, kNoFloat);
        EXPECT_TRUE(std::isnan(value));
        // Index 6 is the first letter after "float ": n for the plain NaN, m for the minus one, so
        // the sign is expected only on the second.
        EXPECT_EQ(std::signbit(value), key[6] == 'm');
    }
    // The 2 stands for the NaN entries: 6 ints, 17 floats, 14 strings and 2 make 39. A key that
    // was lost, merged or added shows up here.
    EXPECT_EQ(loaded.Count(), std::size(kInts) + std::size(kFloats) + std::size(kStrings) + 2);
}

TEST(PreferencesFile, EveryTypeRoundTripsExactly) {
    TempDir dir;
    // Created ahead of both stores so that it sees whatever saving and loading would log.
    CapturingLogSink sink;
    Preferences saved(dir.File("prefs.json"));
    Fill(saved);
    ASSERT_TRUE(saved.Save());

    Preferences loaded(dir.File("prefs.json"));
    ASSERT_TRUE(loaded.Load());
    ExpectFilled(loaded);
    EXPECT_TRUE(sink.lines.empty());

    // Saving what was loaded writes the same file again.
    EXPECT_EQ(loaded.ToJsonText(), prefs_test::ReadBytes(saved.Path()));
}

// Each stray byte becomes one U+FFFD, the three bytes EF BF BD, in keys as well as values. C3
// would begin a two-byte sequence, but a space follows it, so C3 alone is replaced and the space
// stays.
TEST(PreferencesFile, BytesThatAreNotUtf8AreSavedAsReplacementCharacters) {
    TempDir dir;
    Preferences saved(dir.File("prefs.json"));
    saved.SetString("bad \xFF key", "ok \xC3 then \xFE");
    ASSERT_TRUE(saved.Save());

    Preferences loaded(dir.File("prefs.json"));
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetString("bad \xEF\xBF\xBD key", kNoString), "ok \xEF\xBF\xBD then \xEF\xBF\xBD");
}

TEST(PreferencesValues, GetOfAnotherTypeReturnsTheDefaultExceptIntAsFloat) {
    Preferences prefs;
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "text");

    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetFloat("i", -1), 7.0f);  // the one conversion
    EXPECT_EQ(prefs.GetFloat("s", -1), -1.0f);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetString("f", "d"), "d");
    EXPECT_EQ(prefs.GetString("missing"), "");

    // A set replaces the value whatever its type was.
    prefs.SetString("i", "now text");
    // Both keys change type in place, string to int here and int to string above, so the count
    // stays at 3.
    prefs.SetInt("s", 3);
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
    EXPECT_EQ(prefs.GetInt("s"), 3);
    EXPECT_EQ(prefs.Count(), 3u);
}

TEST(PreferencesValues, DeleteKeyAndDeleteAll) {
    Preferences prefs;
    prefs.SetInt("a", 1);
    prefs.SetString("b", "2");
    EXPECT_TRUE(prefs.HasKey("a"));
    prefs.DeleteKey("a");
    // Deleting an unknown key does nothing; b is still there afterwards.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 5), 5);
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.Count(), 0u);
}

// Keys go in as c, a, b and come out as a, b, c, so the order is that of the keys and not of
// insertion. The index tells the type: 0 for int, 1 for float, 2 for string.
TEST(PreferencesValues, ForEachVisitsEveryKeyInOrderWithItsType) {
    Preferences prefs;
    prefs.SetString("c", "three");
    prefs.SetInt("a", 1);
    prefs.SetFloat("b", 2.0f);
    std::string seen;
    prefs.ForEach([&](std::string_view key, const engine::PreferenceValue& value) {
        seen += std::string(key) + "=" + std::to_string(value.index()) + ";";
    });
    EXPECT_EQ(seen, "a=0;b=1;c=2;");
}

TEST(PreferencesFile, WritesArePendingUntilSave) {
    TempDir dir;
    const std::string path = dir.File("prefs.json");
    Preferences writer(path);
    writer.SetInt("SCORE", 12);
    writer.SetString("NAME", "Ada");

    // A second store on the same path sees only what has reached the disk, so it stands for
    // another run of the program.
    Preferences before(path);
    ASSERT_TRUE(before.Load());
    EXPECT_FALSE(before.HasKey("SCORE"));
    EXPECT_FALSE(prefs_test::Exists(path));
    EXPECT_EQ(writer.SaveCount(), 0);

    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(writer.SaveCount(), 1);
    // Changes made after the save must stay out of the file: the next store still finds SCORE and
    // no LEVEL.
    writer.DeleteKey("SCORE");
    writer.SetInt("LEVEL", 4);

    Preferences after(path);
    ASSERT_TRUE(after.Load());
    EXPECT_EQ(after.GetInt("SCORE"), 12);
    EXPECT_EQ(after.GetString("NAME"), "Ada");
    EXPECT_FALSE(after.HasKey("LEVEL"));  // set after the save

    // Load replaces the contents, dropping writes that were never saved.
    writer.Load();
    EXPECT_EQ(writer.GetInt("SCORE"), 12);
    EXPECT_FALSE(writer.HasKey("LEVEL"));

    // An empty store is written too. If Save skipped it, the old SCORE and NAME would come back on
    // the next load.
    writer.DeleteAll();
    ASSERT_TRUE(writer.Save());
    Preferences emptied(path);
    ASSERT_TRUE(emptied.Load());
    EXPECT_EQ(emptied.Count(), 0u);
    // Load neither counts as a save nor resets the count.
    EXPECT_EQ(writer.SaveCount(), 2);
}

TEST(PreferencesFile, MissingFileIsAnEmptyStoreAndSaveCreatesItsDirectories) {
    TempDir dir;
    CapturingLogSink sink;
    const std::string path = dir.File("deep/er/stepfall/prefs.json");
    Preferences prefs(path);
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.Count(), 0u);
    EXPECT_EQ(prefs.Path(), path);

    prefs.SetInt("SCORE", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs_test::Exists(path));
    EXPECT_EQ(std::filesystem::path(path).parent_path().filename(), "stepfall");
    // Only the file itself is left: no temporary next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                            std::filesystem::directory_iterator()),
              1);
    // A missing file is a normal first start, so it is not even logged.
    EXPECT_TRUE(sink.lines.empty());
}

// Without a path Save has nowhere to write, yet it returns true and raises the count, so callers
// need no special case for it.
TEST(PreferencesFile, InMemoryStoreSavesNothingButSucceeds) {
    Preferences prefs;
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Path().empty());
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 2);
    EXPECT_TRUE(prefs.Load());  // nothing to read: the values stay
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

TEST(PreferencesFile, SaveToUnwritablePlaceFailsWithAnError) {
    TempDir dir;
    prefs_test::WriteBytes(dir.File("a-file"), "not a directory");
    std::filesystem::create_directory(dir.File("a-directory"));
    // 300 characters is over the 255-byte limit that common file systems set for one name.
    const std::string longName(300, 'n');
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"parent is a regular file", dir.File("a-file/prefs.json")},
        {"ancestor is a regular file", dir.File("a-file/sub/prefs.json")},
        {"path is a directory", dir.File("a-directory")},
        {"name too long", dir.File(longName)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // node's file system cuts a long name to 255 bytes and opens it.
        if (STEPFALL_UNDER_NODE && c.path == dir.File(longName)) continue;
        // A new sink for each case keeps an error logged by an earlier one from satisfying the
        // check.
        CapturingLogSink sink;
        Preferences prefs(c.path);
        prefs.SetInt("SCORE", 3);
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(prefs.SaveCount(), 0);
        EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"cannot save", c.path}));
        EXPECT_EQ(prefs.GetInt("SCORE"), 3);  // still held, a later save may succeed
    }
    // Failed saves cleaned up after themselves.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a-directory", "a-file"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("a-directory")));
}

TEST(PreferencesCurrent, DefaultsToABuiltInInMemoryStoreAndCanBeReplaced) {
    Preferences& builtIn = Preferences::Current();
    EXPECT_TRUE(builtIn.Path().empty());  // in memory; other tests share it, so it is left untouched

    Preferences mine;
    // The store is registered by address and stays owned by the caller, here a local variable.
    Preferences::SetCurrent(&mine);
    Preferences::Current().SetInt("through current", 5);
    EXPECT_EQ(&Preferences::Current(), &mine);
    EXPECT_EQ(mine.GetInt("through current"), 5);
    EXPECT_FALSE(builtIn.HasKey("through current"));

    // Null selects the built-in store again, which is why Current can return a reference.
    Preferences::SetCurrent(nullptr);
    EXPECT_EQ(&Preferences::Current(), &builtIn);

    {
        Preferences shortLived;
        Preferences::SetCurrent(&shortLived);
    }
    EXPECT_EQ(&Preferences::Current(), &builtIn);  // a destroyed store never dangles as current
}

}  // namespace
