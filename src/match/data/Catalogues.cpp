/*
 * Loads the content lists once per World and looks items up by id. The constructor asks its source
 * for each document in turn, so a caller can supply other documents than the asset files that
 * `Get` uses.
 */
#include "match/data/Catalogues.h"

#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace gloomers {
namespace {

template <class Item>
Item* FindById(const std::vector<Item*>& items, int id) {
    // The first match wins. `noWeapon` is not in the gun list, so no id leads to it.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : *found;
}

JsonNode ReadAsset(std::string_view fileName) {
    return Assets::LoadJson("data/" + std::string(fileName));
}

} // namespace

Catalogues& Catalogues::Get() {
    World& world = World::Current();
    Catalogues* existing = world.Find<Catalogues>();
    return existing ? *existing : world.Provide(std::make_shared<Catalogues>(ReadAsset));
}

Catalogues::Catalogues(const Source& source) {
    ReadGuns(source("guns.json"));
    ReadGloomers(source("gloomers.json"));
    ReadHumans(source("humans.json"));
    ReadMaps(source("maps.json"));
    ReadRanks(source("ranks.json"));
    // These refer to the lists above.
    ReadRewards(source("rewards.json"));
    ReadWheel(source("wheel.json"));
    // Must stay last: the new player's defaults are taken from the skins, gloomers, maps and ranks
    // already read.
    ReadNewPlayer(source("player.json"));
}

GunData* Catalogues::FindGun(int id) const {
    return FindById(guns.GunsDataList, id);
}

Gloomer* Catalogues::FindGloomer(int id) const {
    return FindById(gloomers.Gloomers, id);
}

PlayerSkin* Catalogues::FindSkin(int id) const {
    return FindById(skins.SkinList, id);
}

} // namespace gloomers
