// A store whose document lives in a PrefsStorage (the browser's localStorage) follows the file's
// rules: whole-document saves, a missing document is empty, a damaged one is kept aside and
// never overwritten when it cannot be.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStorage.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::CapturingLogSink;
using engine::LogLevel;
using engine::Preferences;
using engine::prefs_files::ReadResult;
using prefs_test::HasLine;

// A key/value storage in memory, like localStorage: one key for the document.
class MemoryStorage final : public engine::PrefsStorage {
public:
    // The live document sits under "prefs" and a damaged one that was moved away under its own
    // key, so a test can look at both.
    std::map<std::string, std::string> items;
    // The three switches are read on each call, so a test can make storage fail and recover while
    // one store is using it.
    bool readFails = false;
    bool writeFails = false;
    bool moveFails = false;
    // Counts successful writes only; a refused one returns before the increment.
    int writes = 0;

    // The store shows this text as its Path and puts it in log messages, where a file store would
    // show its file path.
    std::string Name() const override { return "storage key 'prefs'"; }
    // Missing and Failed must stay apart: after Missing the store loads as empty and may save,
    // while after Failed there may be a document it could not see. The error text is set only for
    // Failed, and text only for Ok.
    ReadResult Read(std::string& text, std::string& error) override {
        if (readFails) {
            error = "storage refused";
            return ReadResult::Failed;
        }
        const auto it = items.find("prefs");
        if (it == items.end()) return ReadResult::Missing;
        text = it->second;
        return ReadResult::Ok;
    }
    // A refused write returns before touching the item, so the previous document survives it.
    bool Write(std::string_view text, std::string& error) override {
        if (writeFails) {
            error = "quota exceeded";
            return false;
        }
        ++writes;
        items["prefs"] = std::string(text);
        return true;
    }
    // On failure the document stays where it is, which is what obliges the store to refuse later
    // saves. The new name is fixed, which is enough for tests that move one document.
    bool MoveAside(std::string& movedTo, std::string& error) override {
        if (moveFails) {
            error = "quota exceeded";
            return false;
        }
        movedTo = "prefs.corrupt-1";
        items[movedTo] = items["prefs"];
        items.erase("prefs");
        return true;
    }
};

TEST(PrefsStorage, SavesTheWholeDocumentAndLoadsItBack) {
    MemoryStorage storage;
    {
        Preferences prefs(storage);
        EXPECT_TRUE(prefs.Load()) << "a missing document is an empty store";
        EXPECT_EQ(prefs.Count(), 0u);
        prefs.SetInt("BEST", 17);
        prefs.SetFloat("VOLUME", 0.5f);
        prefs.SetString("MASK", "fox");
        EXPECT_EQ(storage.writes, 0) << "writes stay pending until Save";
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(storage.writes, 1) << "one write replaces the document";
        EXPECT_EQ(storage.items["prefs"], prefs.ToJsonText()) << "the file's format";
        EXPECT_EQ(prefs.Path(), "storage key 'prefs'");
    }
    // The first store is gone by now. The storage is declared outside its block because it must
    // outlive each store that uses it.
    Preferences again(storage);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("BEST"), 17);
    EXPECT_FLOAT_EQ(again.GetFloat("VOLUME"), 0.5f);
    EXPECT_EQ(again.GetString("MASK"), "fox");
}

TEST(PrefsStorage, ADamagedDocumentIsMovedAsideAndTheStoreStartsEmpty) {
    MemoryStorage storage;
    // The text breaks off inside an entry, as a cut-short write would leave it.
    storage.items["prefs"] = "{\"version\": 1, \"values\": {\"BEST\": {\"int\": 4";
    CapturingLogSink sink;
    Preferences prefs(storage);
    EXPECT_FALSE(prefs.Load());
    EXPECT_EQ(prefs.Count(), 0u);
    // The moved copy must match byte for byte, with nothing repaired or dropped.
    EXPECT_EQ(storage.items["prefs.corrupt-1"], "{\"version\": 1, \"values\": {\"BEST\": {\"int\": 4");
    EXPECT_TRUE(HasLine(sink, LogLevel::Warning, {"storage key 'prefs'", "moved it to prefs.corrupt-1"}));
    prefs.SetInt("BEST", 2);
    EXPECT_TRUE(prefs.Save()) << "once kept aside, the place is free again";
    // The new save goes to "prefs" and leaves the moved copy alone.
    EXPECT_EQ(storage.items.count("prefs.corrupt-1"), 1u);
}

// Covers two ways to end up with a document that must be kept: it is read but does not parse, or
// it cannot be read at all. In both, the failed Load has to be remembered by the store so that the
// later Save is refused.
TEST(PrefsStorage, ADocumentThatCannotBeKeptAsideIsNeverOverwritten) {
    struct Case {
        const char* what;
        bool readFails;
        const char* document;
    };
    const Case cases[] = {{"unparsable", false, "not json"}, {"unreadable", true, "{}"}};
    for (const Case& c : cases) {
        MemoryStorage storage;
        storage.items["prefs"] = c.document;
        storage.readFails = c.readFails;
        // With moving aside refused as well, the only copy is the one under "prefs".
        storage.moveFails = true;
        CapturingLogSink sink;
        Preferences prefs(storage);
        EXPECT_FALSE(prefs.Load()) << c.what;
        prefs.SetInt("BEST", 9);
        EXPECT_FALSE(prefs.Save()) << c.what;
        EXPECT_EQ(storage.items["prefs"], c.document) << c.what << ": the player's bytes are kept";
        // Writes are allowed to succeed here, so a count of 0 proves that the store did not even
        // try one.
        EXPECT_EQ(storage.writes, 0) << c.what;
        EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"will not save over it"})) << c.what;
    }
}

TEST(PrefsStorage, AFailedWriteIsReportedAndKeepsTheValues) {
    MemoryStorage storage;
    CapturingLogSink sink;
    Preferences prefs(storage);
    // Loading first, from empty storage, succeeds, so the failure below can come only from the
    // write.
    ASSERT_TRUE(prefs.Load());
    prefs.SetInt("BEST", 3);
    storage.writeFails = true;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(HasLine(sink, LogLevel::Error, {"cannot save", "quota exceeded"}));
    // The count covers successful saves, so a failed one leaves it at 0.
    EXPECT_EQ(prefs.SaveCount(), 0);
    storage.writeFails = false;
    EXPECT_TRUE(prefs.Save()) << "the next save, with room again, writes them";
    EXPECT_NE(storage.items["prefs"].find("BEST"), std::string::npos);
}

}  // namespace
