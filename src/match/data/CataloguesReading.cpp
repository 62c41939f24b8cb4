/*
 * Fills the catalogues from their JSON documents and checks them on the way. The helpers at the
 * top read one value or record each and report a bad one through the node it came from, and the
 * member functions build the lists with them. Items are kept in deques, whose elements stay in
 * place as they grow, so the lists can hold plain pointers to them. Later documents are checked
 * against earlier ones, which makes the order of the reads matter.
 */
#include "match/data/Catalogues.h"

#include "engine/core/JsonNode.h"
#include "engine/storage/Assets.h"
#include "match/base/ConstantString.h"

#include <fmt/format.h>

#include <algorithm>

namespace gloomers {
namespace {

/// Reads a value of an enum that counts from 0 to `last`, by its name.
template <class Enum>
Enum ReadNamed(const JsonNode& node, Enum last) {
    // Tries each value's name in turn, so "Silver1" is found at 3. `last` must be the enum's final
    // value: a smaller one would hide names, and a larger one would make `ToString` throw.
    const auto name = node.As<std::string>();
    for (int value = 0; value <= static_cast<int>(last); ++value)
        if (name == ToString(static_cast<Enum>(value)))
            return static_cast<Enum>(value);
    node.Fail(fmt::format("expected a name from {} to {}", ToString(Enum{}), ToString(last)));
}

ArchiveType ReadArchiveType(const JsonNode& node) {
    using enum ArchiveType;
    return node.OneOf<ArchiveType>(
        {{"Ads", Ads}, {"Coins", Coins}, {"Default", Default}, {"Rank", Rank}, {"Spin", Spin}});
}

GameMod ReadMode(const JsonNode& node) {
    using enum GameMod;
    return node.OneOf<GameMod>({{"Normal", Normal},
                                {"DeathMatch", DeathMatch},
                                {"Maze", Maze},
                                {"Survival", Survival},
                                {"Jumpscare", Jumpscare},
                                {"InfinityMaze", InfinityMaze}});
}

int ReadAtLeast(const JsonNode& node, int least) {
    const int value = node.As<int>();
    if (value < least)
        node.Fail(fmt::format("expected at least {}", least));
    return value;
}

Sprite ReadSprite(const JsonNode& entry, std::string_view key) {
    const auto path = entry.Get<std::string>(key);
    // Paths in the documents have no extension. The check happens here so that a wrong path is
    // reported at its own field.
    if (!Assets::Exists(path + ".png"))
        entry[key].Fail("there is no such picture");
    return Sprite(path);
}

std::vector<JsonNode> ReadEntries(const JsonNode& list) {
    if (list.Size() == 0)
        list.Fail("expected at least one entry");
    return list.Items();
}

/// Save files match entries by position, so ids must count up from 0.
int ReadPositionalId(const JsonNode& id, std::size_t position) {
    // The third entry must carry id 2. A gap, a duplicate or a changed order is refused, which
    // also makes an id usable as a list index.
    if (id.As<int>() != static_cast<int>(position))
        id.Fail(fmt::format("expected the entry's position, {}", position));
    return static_cast<int>(position);
}

// Reads the terms on which an item is obtained. Just the field that belongs to the kind is read,
// and the others keep their defaults: a Price on an item of kind Ads has no effect.
void ReadOffer(const JsonNode& entry, Unlockable& item) {
    entry.Read("Unlock", item.Unlock);
    item.ArType = ReadArchiveType(entry["ArType"]);
    if (item.ArType == ArchiveType::Coins)
        item.Price = ReadAtLeast(entry["Price"], 0);
    else if (item.ArType == ArchiveType::Ads)
        item.TotalAds = ReadAtLeast(entry["TotalAds"], 1);
    else if (item.ArType == ArchiveType::Rank)
        item.ArRank = ReadNamed(entry["ArRank"], ArchiveRank::Legendary);
}

GunData ReadGun(const JsonNode& entry) {
    // Refuses unknown keys, so a misspelt optional key is reported rather than passed over. A new
    // field must be added to this list as well as read below.
    entry.AllowOnly({"Id", "Name", "ShopName", "GunMainType", "Damage", "ArType", "Unlock", "Price", "TotalAds",
                     "ArRank", "GunItem", "GunImg", "GunThumb", "GunIconUI"});
    GunData gun;
    ReadOffer(entry, gun);
    gun.Id = entry.Get<int>("Id");
    gun.Name = entry.Get<std::string>("Name");
    gun.ShopName = entry.Get<std::string>("ShopName");
    gun.GunMainType = ReadNamed(entry["GunMainType"], GunType::Heavy);
    gun.Damage = ReadAtLeast(entry["Damage"], 0);
    // The template is looked up by name while reading, so it has to be registered by then.
    gun.GunItem = Templates::Find(entry.Get<std::string>("GunItem"));
    gun.GunImg = ReadSprite(entry, "GunImg");
    // Both optional pictures fall back on `GunImg`, which must therefore be read before them.
    gun.GunThumb = entry.Has("GunThumb") ? ReadSprite(entry, "GunThumb") : gun.GunImg;
    gun.GunIconUI = entry.Has("GunIconUI") ? ReadSprite(entry, "GunIconUI") : gun.GunImg;
    return gun;
}

// Gives the first item in list order whose `Unlock` is set, or null when none is. ReadGloomers and
// ReadHumans use it as a check, and ReadNewPlayer to pick the default choices.
template <class Item>
Item* FirstOwned(const std::vector<Item*>& items) {
    const auto found = std::ranges::find(items, true, &Item::Unlock);
    return found == items.end() ? nullptr : *found;
}

} // namespace

void Catalogues::ReadGuns(const JsonNode& file) {
    for (const JsonNode& entry : file["guns"].Items()) {
        // The store's size is the number of guns read so far, because this check runs before the
        // gun is added.
        ReadPositionalId(entry["Id"], gunStore.size());
        guns.GunsDataList.push_back(&gunStore.emplace_back(ReadGun(entry)));
    }
    // Ids count up from 0, so this asks for at least 14 guns.
    if (!FindGun(SurvivalGunId))
        file["guns"].Fail(fmt::format("expected the survival gun, {}", SurvivalGunId));
    // Goes into the store but not into the list, so FindGun and loops over the list do not meet
    // it. It has to follow the loop: added earlier, it would shift the position that each gun's id
    // is checked against.
    noWeapon = &gunStore.emplace_back(ReadGun(file["noWeapon"]));
}

void Catalogues::ReadGloomers(const JsonNode& file) {
    for (const JsonNode& entry : file["gloomers"].Items()) {
        entry.AllowOnly({"Id", "Name", "ArType", "Unlock", "Price", "TotalAds", "ArRank", "Damage", "SoundName",
                         "JumpscareSound", "Img", "RuntimeAnimatorController"});
        // The record is created empty and filled in place. It is already in the store when its id
        // is checked, so the position comes from the list, which gets the pointer last: for the
        // first entry the store holds 1 and the list 0.
        Gloomer& gloomer = gloomerStore.emplace_back();
        ReadOffer(entry, gloomer);
        gloomer.Id = ReadPositionalId(entry["Id"], gloomers.Gloomers.size());
        gloomer.Name = entry.Get<std::string>("Name");
        gloomer.Img = ReadSprite(entry, "Img");
        gloomer.Damage = ReadAtLeast(entry["Damage"], 0);
        gloomer.SoundName = entry.Get<std::string>("SoundName");
        entry.Read("JumpscareSound", gloomer.JumpscareSound);
        gloomer.RuntimeAnimatorController =
            AnimatorController::Load(entry.Get<std::string>("RuntimeAnimatorController"));
        gloomers.Gloomers.push_back(&gloomer);
    }
    // The new player's gloomer is the first unlocked one, and this check keeps that pointer from
    // being null.
    if (!FirstOwned(gloomers.Gloomers))
        file["gloomers"].Fail("expected an unlocked gloomer");
    // These ids point into the list built above, so this loop must come second. An id given twice
    // puts the same gloomer in the list twice.
    for (const JsonNode& id : ReadEntries(file["normal"])) {
        Gloomer* gloomer = FindGloomer(id.As<int>());
        if (!gloomer)
            id.Fail("expected a gloomer's id");
        normalGloomers.Gloomers.push_back(gloomer);
    }
}

void Catalogues::ReadHumans(const JsonNode& file) {
    for (const JsonNode& entry : file["skins"].Items()) {
        entry.AllowOnly({"Id", "Name", "ArType", "Unlock", "Price", "TotalAds", "ArRank", "Skin", "Txture"});
        // Filled in place like a gloomer, so here too the list's size, not the store's, gives the
        // position.
        PlayerSkin& skin = skinStore.emplace_back();
        ReadOffer(entry, skin);
        skin.Id = ReadPositionalId(entry["Id"], skins.SkinList.size());
        skin.Name = entry.Get<std::string>("Name");
        skin.Skin = ReadSprite(entry, "Skin");
        // Read as a sprite for the sake of the picture check; the record keeps its texture alone.
        skin.Txture = ReadSprite(entry, "Txture").GetTexture();
        skins.SkinList.push_back(&skin);
    }
    // Guarantees the new player a skin to wear.
    if (!FirstOwned(skins.SkinList))
        file["skins"].Fail("expected an unlocked skin");
    for (const JsonNode& entry : file["bots"].Items()) {
        entry.AllowOnly({"Id", "Name", "Unlock"});
        // The size is taken before the bot is added, so here the store itself gives the position.
        humanBotStore.push_back({.Id = ReadPositionalId(entry["Id"], humanBotStore.size()),
                                 .Name = entry.Get<std::string>("Name"),
                                 .Unlock = entry.Get("Unlock", false)});
        humanBots.HumanBots.push_back(&humanBotStore.back());
    }
}

void Catalogues::ReadMaps(const JsonNode& file) {
    // ReadEntries refuses an empty list, and ReadNewPlayer counts on that when it takes the first
    // map.
    for (const JsonNode& entry : ReadEntries(file["maps"])) {
        entry.AllowOnly({"MapID", "MapText", "MapName", "Unlock", "UseAds", "ArType", "MapImg", "MapMod", "isNew"});
        const int id = ReadAtLeast(entry["MapID"], 0);
        // Map ids need not match positions: 0, 5, 3 is accepted. They must be unique, since the
        // player's progress on a map is looked up by this id.
        if (std::ranges::count(maps.DataMaps, id, &MapData::MapID) > 0)
            entry["MapID"].Fail("another map has this id");
        maps.DataMaps.push_back({.MapID = id,
                                 .MapText = entry.Get<std::string>("MapText"),
                                 .MapName = entry.Get<std::string>("MapName"),
                                 .Unlock = entry.Get("Unlock", false),
                                 .UseAds = entry.Get("UseAds", false),
                                 .ArType = ReadArchiveType(entry["ArType"]),
                                 .MapImg = ReadSprite(entry, "MapImg"),
                                 .MapMod = ReadMode(entry["MapMod"]),
                                 .isNew = entry.Get("isNew", false)});
    }
}

void Catalogues::ReadRanks(const JsonNode& file) {
    for (const JsonNode& entry : ReadEntries(file["bands"])) {
        // Read first because it is the lower limit for MaxRank: a band from 100 to 99 is refused.
        const int least = entry.Get<int>("MinRank");
        ranks.RankListData.push_back(
            {.MinRank = least, .MaxRank = ReadAtLeast(entry["MaxRank"], least), .RankIc = ReadSprite(entry, "RankIc")});
    }
}

int Catalogues::ReadPaidItem(const JsonNode& entry, RewardType kind) const {
    const int id = entry.Get<int>("IdData");
    // Each kind is searched in its own list, so the same number may be valid for a gun and not for
    // a skin. Gold names no item and would always fail here, so callers read the amount of gold
    // themselves.
    const bool exists = (kind == RewardType::Gun && FindGun(id)) || (kind == RewardType::Skin && FindSkin(id)) ||
                        (kind == RewardType::GBot && FindGloomer(id));
    if (!exists)
        entry["IdData"].Fail("no item of this kind has this id");
    return id;
}

void Catalogues::ReadRewards(const JsonNode& file) {
    using enum RewardType;
    // Holds the previous card's TotalRank, starting at 1, so that the track never goes down. Cards
    // at 50, 50 and 120 pass, while a card at 100 after the one at 120 is refused.
    int leastRank = 1;
    for (const JsonNode& entry : ReadEntries(file["cards"])) {
        RewardData& card = rewards.RewardDataList.emplace_back();
        card.RewardSprite = ReadSprite(entry, "RewardSprite");
        card.IconRank = ReadSprite(entry, "IconRank");
        card.type = entry["type"].OneOf<RewardType>({{"Gold", Gold}, {"Gun", Gun}, {"Skin", Skin}, {"GBot", GBot}});
        // Sets the card's own rank and the lower limit for the next card in one step.
        card.TotalRank = leastRank = ReadAtLeast(entry["TotalRank"], leastRank);
        card.Rank = ReadNamed(entry["Rank"], ArchiveRank::Legendary);
        // A card fills either `Gold` or `IdData`, and the other stays 0. Code that uses a card
        // must look at `type` first, because 0 is also a valid item id.
        if (card.type == Gold)
            card.Gold = ReadAtLeast(entry["Gold"], 0);
        else
            card.IdData = ReadPaidItem(entry, card.type);
    }
}

void Catalogues::ReadWheel(const JsonNode& file) {
    using enum SpinType;
    for (const JsonNode& entry : ReadEntries(file["slots"])) {
        SpinSlotData& slot = wheel.ListSlotData.emplace_back();
        slot.SlotImg = ReadSprite(entry, "SlotImg");
        slot.SlotType = entry["SlotType"].OneOf<SpinType>(
            {{"Gun", Gun}, {"Skin", Skin}, {"Gbot", Gbot}, {"Gold", Gold}, {"Rank", Rank}});
        // The slot's kind decides which one field is read. Item kinds are translated to
        // RewardType, so that slots and cards share the same check of the id.
        switch (slot.SlotType) {
        case Gun:
            slot.IdData = ReadPaidItem(entry, RewardType::Gun);
            break;
        case Skin:
            slot.IdData = ReadPaidItem(entry, RewardType::Skin);
            break;
        case Gbot:
            slot.IdData = ReadPaidItem(entry, RewardType::GBot);
            break;
        case Gold:
            slot.GoldAmount = ReadAtLeast(entry["GoldAmount"], 0);
            break;
        case Rank:
            slot.RankAmount = ReadAtLeast(entry["RankAmount"], 0);
            break;
        }
    }
}

void Catalogues::ReadNewPlayer(const JsonNode& file) {
    using ConstantString::HUMAN_TAG;
    using ConstantString::MONSTER_TAG;
    newPlayer.Team = file["Team"].OneOf<std::string>({{HUMAN_TAG, HUMAN_TAG}, {MONSTER_TAG, MONSTER_TAG}});
    newPlayer.Gold = ReadAtLeast(file["Gold"], 0);
    newPlayer.CurrentRank = file.Get<float>("CurrentRank");
    newPlayer.SoundOn = file.Get<bool>("SoundOn");
    newPlayer.VibrateOn = file.Get<bool>("VibrateOn");
    // One icon per band in the same order, so a band's index also finds its icon here.
    for (const RankData& band : ranks.RankListData)
        newPlayer.RankIcons.push_back(band.RankIc);
    // Neither choice can be null, because reading fails earlier when no skin or no gloomer is
    // unlocked. The selected gun is left null on purpose of its default, which lets the match pick
    // one.
    newPlayer.PlayerSelectedSkin = FirstOwned(skins.SkinList);
    newPlayer.PlayerSelectedGBot = FirstOwned(gloomers.Gloomers);
    // The name and the mode come from the same map, so the two selections agree from the start.
    newPlayer.MapSelected = maps.DataMaps.front().MapName;
    newPlayer.PlayerModSelected = maps.DataMaps.front().MapMod;
}

} // namespace gloomers
