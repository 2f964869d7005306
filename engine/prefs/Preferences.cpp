/*
 * Holds the preferences in a map and carries them to and from one document, which lives in a file
 * or in a PrefsStorage. Getters and setters touch only the map; Load replaces it and Save encodes
 * all of it. Load and Save are linked by refuseSave_: Load fills it when the document in place
 * must not be overwritten, and Save then refuses until another Load clears it.
 */
#include "engine/prefs/Preferences.h"

#include <utility>

#include "engine/detail/EngineState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferencesFormat.h"
#include "engine/prefs/PrefsFiles.h"
#include "engine/prefs/PrefsStorage.h"

namespace engine {
namespace {

// Null means either a missing key or a value of another type; the getters treat both alike. The
// pointer leads into the map, so use it before the entry changes.
template <class T>
const T* Find(const PreferenceMap& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {}

Preferences::Preferences(PrefsStorage& storage) : path_(storage.Name()), storage_(&storage) {}

Preferences::~Preferences() {
    detail::EngineState& s = detail::State();
    // Another store may have become current since, and that one must stay.
    if (s.preferences == this) s.preferences = nullptr;
}

Preferences& Preferences::Current() {
    detail::EngineState& s = detail::State();
    return s.preferences != nullptr ? *s.preferences : s.memoryPreferences;
}

void Preferences::SetCurrent(Preferences* store) { detail::State().preferences = store; }

bool Preferences::Load() {
    if (path_.empty()) return true;
    // Cleared before anything can return, so no outcome below leaves values or a save refusal from
    // an earlier load.
    values_.clear();
    refuseSave_.clear();
    if (!storage_) prefs_files::RemoveStaleTemporaries(path_);

    std::string text;
    std::string problem;
    // Reads problem by reference, so it reports what the call just before it wrote there.
    auto unusablePath = [&] {
        // Not a file the store may move or replace: leave it alone and run in memory.
        refuseSave_ = problem;
        Log::Error("Preferences: " + problem + "; the store starts empty, stays in memory and will not save there");
        return false;
    };
    if (!storage_) {
        switch (prefs_files::InspectPath(path_, problem)) {
            case prefs_files::PathKind::Missing: return true;
            case prefs_files::PathKind::Unusable: return unusablePath();
            case prefs_files::PathKind::Regular: break;
        }
    }
    switch (storage_ ? storage_->Read(text, problem) : prefs_files::ReadWholeFile(path_, text, problem)) {
        case prefs_files::ReadResult::Missing: return true;
        // Handled here as well as after InspectPath, since the path can change between the two
        // calls and a storage is not inspected at all.
        case prefs_files::ReadResult::NotRegular: return unusablePath();
        case prefs_files::ReadResult::Failed: break;
        case prefs_files::ReadResult::Ok: {
            // On failure Decode leaves values_ empty, which the code after the switch relies on.
            // Skipped values are not in the map either, so the next Save writes the document
            // without them.
            prefs_format::DecodeResult decoded = prefs_format::Decode(text, values_);
            if (decoded.ok) {
                for (const std::string& skipped : decoded.skipped) {
                    Log::Warning("Preferences: skipped a value in " + path_ + ": " + skipped);
                }
                return true;
            }
            problem = std::move(decoded.error);
            break;
        }
    }

    // The file is there but unusable. Keep the user's bytes under another name and start empty.
    std::string movedTo;
    std::string moveError;
    // After a successful move refuseSave_ stays empty, and Save may write a new document in the
    // old place.
    if (storage_ ? storage_->MoveAside(movedTo, moveError) : prefs_files::MoveAside(path_, movedTo, moveError)) {
        Log::Warning("Preferences: " + path_ + " could not be loaded (" + problem + "); moved it to " + movedTo +
                     " and started empty");
    } else {
        refuseSave_ = "it holds a file that could not be loaded";
        Log::Error("Preferences: " + path_ + " could not be loaded (" + problem + ") nor moved aside (" + moveError +
                   "); started empty and will not save over it");
    }
    return false;
}

bool Preferences::Save() {
    if (path_.empty()) {
        // Counted like a real save, so callers see the same result with or without a file.
        ++saveCount_;
        return true;
    }
    if (!refuseSave_.empty()) {
        Log::Error("Preferences: not saving to " + path_ + ": " + refuseSave_);
        return false;
    }
    std::string error;
    const std::string text = prefs_format::Encode(values_);
    if (!(storage_ ? storage_->Write(text, error) : prefs_files::WriteFileAtomically(path_, text, error))) {
        Log::Error("Preferences: cannot save " + path_ + ": " + error);
        return false;
    }
    ++saveCount_;
    return true;
}

int Preferences::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(values_, key);
    return value != nullptr ? *value : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    if (const float* value = Find<float>(values_, key)) return *value;
    // An int beyond 24 bits may be rounded: 16777217 comes back as 16777216.
    if (const int* value = Find<int>(values_, key)) return static_cast<float>(*value);
    return def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(values_, key);
    return value != nullptr ? *value : std::string(def);
}

// Assigns in place when the key exists, so repeated sets of a known key do not allocate a node.
template <class T>
void Preferences::Set(std::string_view key, T&& value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Assigning to the variant can also change its type: after SetFloat on a key that held an
        // int, GetInt returns its default.
        it->second = std::forward<T>(value);
    } else {
        values_.emplace(std::string(key), std::forward<T>(value));
    }
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
// Does not go through Set, which would need a std::string built from the view first, even when the
// key already holds a string with room for the text.
void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* held = std::get_if<std::string>(&it->second)) {
            held->assign(value.data(), value.size());  // reuses the string's buffer
        } else {
            it->second = std::string(value);
        }
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // The lookup takes the view as it is, while erasing by key would need a std::string before
    // C++23. A missing key is no error.
    if (it != values_.end()) values_.erase(it);
}

// Empties the map only; the stored document keeps its values until Save.
void Preferences::DeleteAll() { values_.clear(); }

std::string Preferences::ToJsonText() const { return prefs_format::Encode(values_); }

}  // namespace engine
