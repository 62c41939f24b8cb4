/*
 * Converts the save records to JSON and back from a single description of each. A Members overload
 * passes a record's names and fields to a visitor; Encode and Decode supply visitors that write or
 * read each field and recurse by its type. Both directions therefore share the same names and
 * order, and a new field needs one line in its Members.
 */
#include "match/data/SaveFormat.h"

#include "engine/core/JsonNode.h"
#include "match/data/AssetIds.h"
#include "match/data/SaveRecords.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace gloomers::SaveFormat {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* InstanceId = "instanceID";

/// A file without a required member is damaged: reading it as a default would wipe the player's progress.
enum class Presence { Optional, Required };

// Each record's members, in the order of the files. `visit` takes a name, a field and perhaps a Presence.

void Members(PlayerSaveData& player, auto visit) {
    visit("Team", player.Team);
    visit("Gold", player.Gold, Presence::Required);
    visit("CurrentRank", player.CurrentRank, Presence::Required);
    visit("RankIcons", player.RankIcons);
    visit("PlayerGunSelected", player.PlayerGunSelected);
    visit("PlayerSelectedSkin", player.PlayerSelectedSkin);
    visit("PlayerSelectedGBot", player.PlayerSelectedGBot);
    visit("MapSelected", player.MapSelected);
    visit("MusicOn", player.MusicOn);
    visit("SoundOn", player.SoundOn);
    visit("VibrateOn", player.VibrateOn);
    visit("ScrollVal", player.ScrollVal);
}

// Adds its members to the object of the caller, not to a nested one: in a skin they stand between
// Txture and SkinSprite.
void OfferMembers(Unlockable& item, auto visit) {
    visit("Unlock", item.Unlock);
    visit("ArType", item.ArType);
    visit("Price", item.Price);
    visit("TotalAds", item.TotalAds);
    visit("CurrentAds", item.CurrentAds);
}

void Members(Skin& skin, auto visit) {
    visit("Id", skin.Id);
    visit("Txture", skin.Txture);
    OfferMembers(skin, visit);
    visit("SkinSprite", skin.SkinSprite);
    visit("ArRank", skin.ArRank);
}

void Members(GloomerSave& gloomer, auto visit) {
    visit("Id", gloomer.Id);
    visit("Img", gloomer.Img);
    OfferMembers(gloomer, visit);
    visit("ArRank", gloomer.ArRank);
    visit("Damage", gloomer.Damage);
    visit("SoundName", gloomer.SoundName);
}

void Members(RewardSpin& card, auto visit) {
    visit("RewardSprite", card.RewardSprite);
    visit("IconRank", card.IconRank);
    visit("type", card.type);
    visit("Gold", card.Gold);
    visit("TotalRank", card.TotalRank);
    visit("Rank", card.Rank);
    visit("IdData", card.IdData);
    visit("Unlock", card.Unlock);
    visit("IsObtain", card.IsObtain);
}

void Members(SkinWrapper& root, auto visit) {
    visit("SkWrapper", root.SkWrapper, Presence::Required);
}

void Members(SkinBaseWrapper& root, auto visit) {
    visit("SkBaseWrapper", root.SkBaseWrapper, Presence::Required);
}

void Members(GloomerWrapper& root, auto visit) {
    visit("GBossWrapper", root.GBossWrapper, Presence::Required);
}

void Members(GloomerBaseWrapper& root, auto visit) {
    // The strings are the keys in the files, spelling included. Changing a required one would make
    // existing files count as damaged.
    visit("GBotBaseWrpper", root.GBotBaseWrpper, Presence::Required);
}

void Members(RewardBaseWrapper& root, auto visit) {
    visit("ReBaseWrapper", root.ReBaseWrapper, Presence::Required);
}

void Members(RewardWrapper& root, auto visit) {
    visit("ReWrapper", root.ReWrapper, Presence::Required);
}

// The argument only selects the overload. The result is the highest number that Decode accepts for
// the enum, so an enumerator added after it must take its place here, or files that hold it are
// refused.
constexpr ArchiveType LastOf(ArchiveType) {
    return ArchiveType::Spin;
}

constexpr ArchiveRank LastOf(ArchiveRank) {
    return ArchiveRank::Legendary;
}

constexpr RewardType LastOf(RewardType) {
    return RewardType::GBot;
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
concept Asset = requires(const T& value) { AssetIds::Of(value); };

// A string has a `value_type` too but is no vector, so it does not match. A type without a
// `value_type` makes the concept false, not an error.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
Json Encode(T& value) {
    // The first matching branch wins. A type that reaches the last one needs a Members overload,
    // or it does not compile.
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (Asset<T>) {
        return Json::object({{InstanceId, AssetIds::Of(value)}});
    } else if constexpr (List<T>) {
        Json items = Json::array();
        for (auto& item : value)
            items.push_back(Encode(item));
        return items;
    } else {
        Json object = Json::object();
        // The visitor ignores Presence, as writing puts out every member. The ordered JSON type
        // keeps them in the order of the visits.
        Members(value, [&](const char* name, auto& field, Presence = {}) { object[name] = Encode(field); });
        return object;
    }
}

template <class T>
void Decode(const JsonNode& node, T& value) {
    if constexpr (Plain<T>) {
        value = node.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        const int number = node.As<int>();
        // Checked before the cast, so that -1 or a number past the last enumerator fails at this
        // node and never becomes an enum value.
        if (number < 0 || number > static_cast<int>(LastOf(value)))
            node.Fail("unknown value");
        value = static_cast<T>(number);
    } else if constexpr (Asset<T>) {
        AssetIds::Get().Resolve(node.Get(InstanceId, 0), value);
    } else if constexpr (List<T>) {
        // Items are appended, which relies on the list being empty at first; Read starts from a
        // new record.
        for (const JsonNode& item : node.Items())
            Decode(item, value.emplace_back());
    } else {
        Members(value, [&](const char* name, auto& field, Presence presence = {}) {
            // A missing optional member is skipped and keeps its default: a player file without
            // MusicOn still loads. A missing Gold is looked up all the same, so that the lookup
            // fails and the file is refused.
            if (presence == Presence::Required || node.Has(name))
                Decode(node[name], field);
        });
    }
}

} // namespace

// Taken by value because Members needs fields it can modify, which a const record would not give.
template <class Record>
std::string Write(Record record) {
    return Encode(record).dump();
}

template <class Record>
Record Read(std::string_view text, std::string_view fileName) {
    Record record;
    Decode(JsonNode::Parse(text, std::string(fileName)), record);
    return record;
}

// The template bodies are visible only here, so each record needs a line in both groups. One left
// out compiles where it is used and then fails to link.
template std::string Write(PlayerSaveData);
template std::string Write(SkinWrapper);
template std::string Write(SkinBaseWrapper);
template std::string Write(GloomerWrapper);
template std::string Write(GloomerBaseWrapper);
template std::string Write(RewardBaseWrapper);
template std::string Write(RewardWrapper);

template PlayerSaveData Read(std::string_view, std::string_view);
template SkinWrapper Read(std::string_view, std::string_view);
template SkinBaseWrapper Read(std::string_view, std::string_view);
template GloomerWrapper Read(std::string_view, std::string_view);
template GloomerBaseWrapper Read(std::string_view, std::string_view);
template RewardBaseWrapper Read(std::string_view, std::string_view);
template RewardWrapper Read(std::string_view, std::string_view);

} // namespace gloomers::SaveFormat
