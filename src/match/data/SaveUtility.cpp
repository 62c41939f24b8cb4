/*
 * Moves the player's progress between a `PlayerModel` and its Base64 text in the preferences.
 * Saving encodes the model to bytes and then to text, and loading undoes this in reverse. Damage
 * at either stage ends as an empty optional, so callers handle a bad text and a bad stream alike.
 */
#include "match/data/SaveUtility.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "match/data/Base64.h"
#include "match/data/nrbf/Format.h"
#include "match/data/nrbf/ProgressCodec.h"

namespace gloomers::SaveUtility {
namespace {

/// What the copy of a damaged record is named after.
constexpr std::string_view CopyName = "progress.txt";

} // namespace

PlayerModel LoadGameData() {
    if (Preferences::HasKey(Storage::PackageIdentifier)) {
        const std::string text = Preferences::GetString(Storage::PackageIdentifier);
        const auto bytes = Base64::Decode(text);
        // An empty `bytes` means that the text was not Base64; `FromByteArray` is then never
        // called.
        if (auto stored = bytes ? FromByteArray(*bytes) : std::nullopt)
            return std::move(*stored);
        // The copy has to be made before `SaveGameData` runs below, which stores the fresh record
        // under the same key and so replaces the damaged text.
        if (const std::optional<std::string> copy = Storage::KeepAside(CopyName, text)) {
            Log::Error("The progress record is damaged and starts afresh. Its copy: {}", *copy);
        } else {
            // Until its copy is safe, nothing replaces it.
            Storage::Hold(Preferences::FileName);
            Log::Error("The progress record is damaged, and no copy of it could be written: it is left as it is, and "
                       "this run plays on without it");
        }
    }
    PlayerModel fresh;
    // A store that could not be read is not written over in this run.
    if (!Storage::Held(Preferences::FileName))
        SaveGameData(fresh);
    return fresh;
}

std::optional<PlayerModel> StoredGameData() {
    if (Storage::Held(Preferences::FileName))
        return std::nullopt;
    // Reads the file itself and not through `Preferences`, whose values in memory may differ from
    // those on the disk.
    const std::optional<std::string> file = Storage::Read(Preferences::FileName);
    if (!file)
        return std::nullopt;
    try {
        const JsonNode store = JsonNode::Parse(*file, std::string(Preferences::FileName));
        const std::string key(Storage::PackageIdentifier);
        // A missing key or a value of another type counts as no record, so the conversion below is
        // only tried on a string.
        if (!store.Has(key) || !store[key].IsString())
            return std::nullopt;
        const auto bytes = Base64::Decode(store[key].As<std::string>());
        return bytes ? FromByteArray(*bytes) : std::nullopt;
    } catch (const AssetError&) {
        return std::nullopt; // The store reports its own damage when it reads the file.
    }
}

void SaveGameData(const PlayerModel& saveData) {
    Preferences::SetString(Storage::PackageIdentifier, Base64::Encode(ToByteArray(saveData)));
}

std::vector<std::uint8_t> ToByteArray(const PlayerModel& data) {
    return nrbf::WriteProgress(data);
}

// Turns only a `FormatError` into an empty result; any other exception, such as a failed
// allocation, passes on to the caller.
std::optional<PlayerModel> FromByteArray(std::span<const std::uint8_t> array) {
    try {
        return nrbf::ReadProgress(array);
    } catch (const nrbf::FormatError& error) {
        Log::Warning("exception: {}", error.what());
        return std::nullopt;
    }
}

} // namespace gloomers::SaveUtility
