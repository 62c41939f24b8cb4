/*
 * Turns pictures and catalogue items into integers and back. An item's number is arithmetic on its
 * id, so resolving one scans that kind's catalogue list for the item whose number matches.
 * Pictures go through a table instead, which the constructor fills from the catalogues. A number
 * that matches nothing resolves to a null pointer or a default texture.
 */
#include "match/data/AssetIds.h"

#include "engine/scene/World.h"
#include "match/data/Catalogues.h"

#include <algorithm>

namespace gloomers {
namespace {

// An item's number is its id, counted from the start of its kind's range. Pictures are numbered by their path.
constexpr int FirstGun = 10000;
// The ranges start 10000 apart, so ids 0 to 9999 of one kind stay clear of the next: gun 13 is
// 10013 and skin 13 is 20013.
constexpr int FirstSkin = 20000;
constexpr int FirstGloomer = 30000;

template <class Item>
Item* FindNumbered(const std::vector<Item*>& items, int id) {
    const auto found = std::ranges::find_if(items, [id](const Item* item) { return AssetIds::Of(item) == id; });
    return found == items.end() ? nullptr : *found;
}

} // namespace

const AssetIds& AssetIds::Get() {
    return World::Current().Slot<AssetIds>();
}

AssetIds::AssetIds() {
    // `emplace` keeps the first entry for an id, so a picture shared by several records is entered
    // once.
    const auto add = [this](const Sprite& sprite) { pictures.emplace(sprite.Id(), sprite.GetTexture()); };
    const Catalogues& catalogues = Catalogues::Get();
    for (const PlayerSkin* skin : catalogues.skins.SkinList) {
        add(skin->Skin);
        add(Sprite(skin->Txture));
    }
    for (const Gloomer* gloomer : catalogues.gloomers.Gloomers)
        add(gloomer->Img);
    for (const GunData* gun : catalogues.guns.GunsDataList)
        add(gun->GunImg);
    for (const RankData& band : catalogues.ranks.RankListData)
        add(band.RankIc);
    for (const RewardData& card : catalogues.rewards.RewardDataList) {
        add(card.RewardSprite);
        add(card.IconRank);
    }
}

int AssetIds::Of(const GunData* gun) {
    return gun ? FirstGun + gun->Id : 0;
}

int AssetIds::Of(const PlayerSkin* skin) {
    return skin ? FirstSkin + skin->Id : 0;
}

int AssetIds::Of(const Gloomer* gloomer) {
    return gloomer ? FirstGloomer + gloomer->Id : 0;
}

void AssetIds::Resolve(int id, Texture& texture) const {
    const auto found = pictures.find(id);
    texture = found == pictures.end() ? Texture() : found->second;
}

void AssetIds::Resolve(int id, Sprite& sprite) const {
    Texture texture;
    // Sprites share the texture table, so an unknown number gives a sprite made from a default
    // texture.
    Resolve(id, texture);
    sprite = Sprite(std::move(texture));
}

void AssetIds::Resolve(int id, GunData*& gun) const {
    gun = FindNumbered(Catalogues::Get().guns.GunsDataList, id);
}

void AssetIds::Resolve(int id, PlayerSkin*& skin) const {
    skin = FindNumbered(Catalogues::Get().skins.SkinList, id);
}

void AssetIds::Resolve(int id, Gloomer*& gloomer) const {
    gloomer = FindNumbered(Catalogues::Get().gloomers.Gloomers, id);
}

} // namespace gloomers
