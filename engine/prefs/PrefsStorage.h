#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFiles.h"

namespace engine {

// Where a preferences store keeps its document when that is not a file of its own (the
// browser's localStorage). The store applies the same rules as to a file: a missing document
// is an empty store, one that cannot be parsed is moved aside and never silently overwritten.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // How messages name the place ("localStorage key 'x'").
    virtual std::string Name() const = 0;
    // The whole document.
    virtual prefs_files::ReadResult Read(std::string& text, std::string& error) = 0;
    // Replaces the whole document in one step.
    virtual bool Write(std::string_view text, std::string& error) = 0;
    // Keeps the document under another name that no earlier copy has, and removes it from its
    // own place; `movedTo` names the copy. A storage without room for a whole copy may keep
    // part of it, or drop it, rather than leave it in the way of every save; `movedTo` says so.
    virtual bool MoveAside(std::string& movedTo, std::string& error) = 0;
};

}  // namespace engine
