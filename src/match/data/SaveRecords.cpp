/*
 * Builds the save records from live data. The player record is copied member by member, and the
 * four list wrappers go through `CopiesOf`, which makes one entry for each catalogue item in the
 * same order.
 */
#include "match/data/SaveRecords.h"

namespace gloomers {
namespace {

// Every pointer must be non-null, as each is dereferenced. `Entry` needs a constructor that takes
// an `Item`; an empty list gives an empty result.
template <class Entry, class Item>
std::vector<Entry> CopiesOf(const std::vector<Item*>& items) {
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const Item* item : items)
        entries.emplace_back(*item);
    return entries;
}

} // namespace

// The selected gun, skin and gloomer are copied as pointers, so the record shares those objects
// with the live state and does not own them.
PlayerSaveData::PlayerSaveData(const PlayerBaseData& live)
    : Team(live.Team), Gold(live.Gold), CurrentRank(live.CurrentRank), RankIcons(live.RankIcons),
      PlayerGunSelected(live.PlayerGunSelected), PlayerSelectedSkin(live.PlayerSelectedSkin),
      PlayerSelectedGBot(live.PlayerSelectedGBot), MapSelected(live.MapSelected), SoundOn(live.SoundOn),
      VibrateOn(live.VibrateOn), ScrollVal(live.ScrollVal) {}

SkinWrapper::SkinWrapper(const std::vector<PlayerSkin*>& skins) : SkWrapper(CopiesOf<Skin>(skins)) {}

SkinBaseWrapper::SkinBaseWrapper(const std::vector<PlayerSkin*>& skins) : SkBaseWrapper(CopiesOf<Skin>(skins)) {}

GloomerWrapper::GloomerWrapper(const std::vector<Gloomer*>& gloomers) : GBossWrapper(CopiesOf<GloomerSave>(gloomers)) {}

GloomerBaseWrapper::GloomerBaseWrapper(const std::vector<Gloomer*>& gloomers)
    : GBotBaseWrpper(CopiesOf<GloomerSave>(gloomers)) {}

} // namespace gloomers
