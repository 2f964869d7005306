#pragma once
#include <string>

#include "engine/prefs/PrefsStorage.h"

namespace platform::web {

// The preferences document in the page's localStorage under one key, in the file's format;
// one setItem replaces it whole. A document that cannot be parsed is kept under
// "<key>.corrupt-<YYYYMMDD-HHMMSS>" ("-2", "-3"... when taken) and removed from the key. When
// the storage has no room for the copy, the key is freed all the same (else no save could ever
// be written): the copy keeps only the document's start (64 KiB, halved until it fits, no less
// than 1 KiB), or the document is dropped; a warning says which and why.
class LocalStoragePrefs final : public engine::PrefsStorage {
public:
    static constexpr const char* kDefaultKey = "stepfall.prefs";

    explicit LocalStoragePrefs(std::string key = kDefaultKey) : key_(std::move(key)) {}

    std::string Name() const override { return "localStorage key '" + key_ + "'"; }
    engine::prefs_files::ReadResult Read(std::string& text, std::string& error) override;
    bool Write(std::string_view text, std::string& error) override;
    bool MoveAside(std::string& movedTo, std::string& error) override;

private:
    std::string key_;
};

}  // namespace platform::web
