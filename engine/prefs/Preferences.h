#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class PrefsStorage;

// A persistent key/value store of ints, floats and strings, kept in one JSON file
// (docs/prefs-format.md). Writes stay in memory until Save, which replaces the whole file
// atomically, so a crash leaves either the old file or the new one, never a mix.
// Nothing here throws; failures are logged through engine::Log and reported by the result.
// Single-threaded, like the rest of the engine.
class Preferences {
public:
    // An empty path makes an in-memory store: Load and Save do nothing and succeed.
    explicit Preferences(std::string path = {});
    // A store whose document lives in `storage` (which must outlive it) instead of a file.
    explicit Preferences(PrefsStorage& storage);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Replaces the contents with the file's. A missing file is an empty store (true). A file
    // that cannot be read or parsed is moved aside to "<path>.corrupt-<timestamp>" with a
    // warning, and the store starts empty (false). Values of unknown type are skipped with a
    // warning. A path that is not a regular file (a directory, device, FIFO, socket or symbolic
    // link) is left alone: an error, an empty store that stays in memory, false. Also removes
    // temporary files left by saves that were killed midway.
    bool Load();
    // Writes the whole store: temporary file, fsync, rename over the old file, fsync of the
    // directory. Creates missing parent directories. Never writes over anything but a regular
    // file. Logs an error and returns false on failure.
    bool Save();

    // The value under key, or def when the key is missing or holds another type.
    // GetFloat also accepts an int and returns it converted.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    // Sets key to value, replacing whatever it held (of any type). Pending until Save.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Number of keys held.
    std::size_t Count() const { return values_.size(); }
    // Calls visit(std::string_view key, const PreferenceValue& value) for every key, in key order.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& [key, value] : values_) visit(std::string_view(key), value);
    }
    // The whole store as the file text that Save writes (also handy for summaries).
    std::string ToJsonText() const;

    // The file this store lives in; empty for an in-memory store.
    const std::string& Path() const { return path_; }
    // Successful saves so far, in-memory ones included; tests count flushes with it.
    int SaveCount() const { return saveCount_; }

    // The engine's store that game code reads and writes.
    static Preferences& Current();
    // Makes store the current one; nullptr restores the engine's built-in in-memory store
    // (fresh with each engine). The store
    // must outlive its time as current (a store that is destroyed while current unsets itself).
    static void SetCurrent(Preferences* store);

private:
    template <class T>
    void Set(std::string_view key, T&& value);

    std::string path_;
    PrefsStorage* storage_ = nullptr;  // null: the file at path_
    PreferenceMap values_;
    int saveCount_ = 0;
    // Why Save must not write: the path is not a regular file, or it holds a file that could
    // not be loaded nor moved aside. Saving would destroy what is there. Empty: saves go ahead.
    std::string refuseSave_;
};

}  // namespace engine
