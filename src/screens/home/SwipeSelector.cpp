/*
 * Builds the list for one kind of reward, from the player's unlocked guns or from the saved skins
 * and gloomers, and steps an index through it. Opening the panel selects entry 0. A selection is
 * first written into the player data and then drawn. ViewSelection also runs every frame and
 * rereads the list, so a change in the saves appears while the panel is open; redrawing alone does
 * not write a choice.
 */
#include "screens/home/SwipeSelector.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Showing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"

#include <fmt/format.h>

namespace gloomers {
namespace {

using Entries = std::vector<SwipeSelector::Entry>;

// Whatever the catalogues do not know is left out of these lists.

Entries GunEntries() {
    Entries entries;
    for (const GunModel& saved : DataManager::Instance()->playerModel.unlockedGun)
        if (const GunData* gun = DataManager::Instance()->FindGun(saved.Id))
            entries.push_back({gun->Id, gun->ShopName, gun->GunImg});
    return entries;
}

std::optional<Entries> SkinEntries() {
    const auto saveSkins = SaveGameManager::Ins().LoadSkinData();
    // No save data is kept apart from a save without entries: the first leaves the caller's list
    // as it was, the second empties it.
    if (!saveSkins)
        return std::nullopt;
    Entries entries;
    for (const Skin& saved : saveSkins->SkWrapper)
        if (const PlayerSkin* skin = DataManager::Instance()->FindSkin(saved.Id))
            entries.push_back({skin->Id, skin->Name, saved.SkinSprite ? saved.SkinSprite : skin->Skin});
    return entries;
}

std::optional<Entries> GloomerEntries() {
    const auto saveGBots = SaveGameManager::Ins().LoadGBotData();
    if (!saveGBots)
        return std::nullopt;
    Entries entries;
    for (const GloomerSave& saved : saveGBots->GBossWrapper)
        if (const Gloomer* gloomer = DataManager::Instance()->FindGloomer(saved.Id))
            entries.push_back({gloomer->Id, gloomer->Name, saved.Img ? saved.Img : gloomer->Img});
    return entries;
}

} // namespace

void SwipeSelector::OnEnable() {
    ReadList();
    Select(0);
}

void SwipeSelector::MoveToNextElement() {
    // Adding to the index, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round to a huge limit.
    if (selectedIndex + 1 < entries.size())
        Select(selectedIndex + 1);
}

void SwipeSelector::MoveToPreviousElement() {
    if (selectedIndex > 0)
        Select(selectedIndex - 1);
}

/// A missing file leaves the list as it was.
void SwipeSelector::ReadList() {
    if (TpeRewrd == RewardType::Gun)
        entries = GunEntries();
    else if (TpeRewrd == RewardType::Skin)
        entries = SkinEntries().value_or(entries);
    else if (TpeRewrd == RewardType::GBot)
        entries = GloomerEntries().value_or(entries);
}

void SwipeSelector::Select(std::size_t index) {
    selectedIndex = index;
    // An index past the end, such as 0 in an empty list, writes nothing, so the earlier choice
    // stays in the player data.
    if (index < entries.size()) {
        const Ref<DataManager> data = DataManager::Instance();
        const int id = entries[index].id;
        if (TpeRewrd == RewardType::Gun)
            data->playerData.PlayerGunSelected = data->FindGun(id);
        else if (TpeRewrd == RewardType::Skin)
            data->playerData.PlayerSelectedSkin = data->FindSkin(id);
        else
            data->playerData.PlayerSelectedGBot = data->FindGloomer(id);
    }
    ViewSelection();
}

void SwipeSelector::ViewSelection() {
    // Read again before the bounds test, since the list may have become shorter than
    // selectedIndex.
    ReadList();
    const bool hasItem = selectedIndex < entries.size();
    currentSelected->GetObject().SetActive(hasItem);
    ShowIfSet(empty, !hasItem);
    // The buttons are handled only as a pair. With 5 entries, index 0 disables previous and index
    // 4 disables next.
    if (previous && next) {
        previous->interactable = selectedIndex > 0;
        next->interactable = selectedIndex + 1 < entries.size();
    }
    if (!hasItem)
        return;

    const Entry& entry = entries[selectedIndex];
    currentSelected->sprite = entry.picture;
    if (TpeRewrd == RewardType::GBot) {
        // The result can be dereferenced because GloomerEntries lists only ids that the catalogue
        // knows.
        const Gloomer& gloomer = *DataManager::Instance()->FindGloomer(entry.id);
        currentSelected->GetComponent<Animator>()->SetController(gloomer.RuntimeAnimatorController);
    }
    if (itemName)
        itemName->text = entry.name;
    // The index counts from 0 and the label from 1, so index 1 of 5 entries reads "2/5".
    if (position)
        position->text = fmt::format("{}/{}", selectedIndex + 1, entries.size());
}

} // namespace gloomers
