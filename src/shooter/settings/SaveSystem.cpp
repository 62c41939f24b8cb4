/*
 * Keeps named JSON files in storage and remembers which names belong to the framework, so that
 * listing and deleting leave other files alone. Write registers a name, and SavedFiles filters the
 * names by what exists.
 */
#include "shooter/settings/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"

#include <set>

namespace gloomers::Ferrox::SaveSystem {
namespace {

struct OwnFiles {
    std::set<std::string> names{std::string(SettingsFile)};
};

// "Settings" becomes "Settings.json".
std::string PathOf(std::string_view fileName) {
    return std::string(fileName) + ".json";
}

} // namespace

void Write(std::string_view fileName, const std::string& json) {
    World::Current().Slot<OwnFiles>().names.emplace(fileName);
    Storage::Write(PathOf(fileName), json);
}

void Read(std::string_view fileName, const std::function<void(const JsonNode&)>& read) {
    const std::string path = PathOf(fileName);
    // One that could not be read in this run stays unknown, and is not written over, until the next start.
    if (Storage::Held(path))
        return;
    const auto text = Storage::Read(path);
    if (!text)
        return;
    // The parsing and the callback share this block, so an AssetError from either is handled
    // alike; other exceptions pass through to the caller.
    try {
        read(JsonNode::Parse(*text, path));
    } catch (const AssetError& error) {
        // The copy is made first, and the original is deleted only if that worked, so the player's
        // text is never lost here.
        const auto copy = Storage::KeepAside(path, *text);
        Log::Error("{}; using the defaults{}", error.what(), copy ? ", and keeping the file as " + *copy : "");
        if (copy)
            Storage::Delete(path);
    }
}

std::vector<std::string> SavedFiles() {
    std::vector<std::string> existing;
    for (const std::string& name : World::Current().Slot<OwnFiles>().names)
        if (Storage::Exists(PathOf(name)))
            existing.push_back(name);
    return existing;
}

void DeleteSave(std::string_view fileName) {
    Storage::Delete(PathOf(fileName));
}

void DeleteAllSaves() {
    // SavedFiles returns its own list, so deleting doesn't disturb the loop.
    for (const std::string& fileName : SavedFiles())
        DeleteSave(fileName);
}

} // namespace gloomers::Ferrox::SaveSystem
