#include "screens/home/SwipeSelector.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"
#include "screens/tools/Show.h"

namespace gloomers {

void SwipeSelector::OnEnable() {
    ReadList();
    Select(0);
}

void SwipeSelector::MoveToNextElement() {
    if (selectedIndex + 1 < entries.size()) {
        Select(selectedIndex + 1);
    }
}

void SwipeSelector::MoveToPreviousElement() {
    if (selectedIndex > 0) {
        Select(selectedIndex - 1);
    }
}

/// Entries that the catalogues do not know are left out, and a missing file leaves the list as it was.
void SwipeSelector::ReadList() {
    const Ref<DataManager> data = DataManager::Instance();
    if (TpeRewrd == RewardType::Gun) {
        entries.clear();
        for (const GunModel& owned : data->playerModel.unlockedGun) {
            if (const GunData* gun = data->FindGun(owned.Id)) {
                entries.push_back({gun->Id, gun->GunImg});
            }
        }
    } else if (const auto skins = TpeRewrd == RewardType::Skin ? SaveGameManager::Ins().LoadSkinData() : std::nullopt) {
        entries.clear();
        for (const Skin& skin : skins->SkWrapper) {
            if (data->FindSkin(skin.Id)) {
                entries.push_back({skin.Id, skin.SkinSprite});
            }
        }
    } else if (const auto bots = TpeRewrd == RewardType::GBot ? SaveGameManager::Ins().LoadGBotData() : std::nullopt) {
        entries.clear();
        for (const GloomerSave& gloomer : bots->GBossWrapper) {
            if (data->FindGloomer(gloomer.Id)) {
                entries.push_back({gloomer.Id, gloomer.Img});
            }
        }
    }
}

void SwipeSelector::Select(std::size_t index) {
    selectedIndex = index;
    if (index < entries.size()) {
        const Ref<DataManager> data = DataManager::Instance();
        const int id = entries[index].id;
        if (TpeRewrd == RewardType::Gun) {
            data->playerData.PlayerGunSelected = data->FindGun(id);
        } else if (TpeRewrd == RewardType::Skin) {
            data->playerData.PlayerSelectedSkin = data->FindSkin(id);
        } else {
            data->playerData.PlayerSelectedGBot = data->FindGloomer(id);
        }
    }
    ViewSelection();
}

void SwipeSelector::ViewSelection() {
    ReadList();
    const bool hasItem = selectedIndex < entries.size();
    currentSelected->GetObject().SetActive(hasItem);
    ShowIfSet(empty, !hasItem);
    if (previous && next) {
        previous->interactable = selectedIndex > 0;
        next->interactable = selectedIndex + 1 < entries.size();
    }
    if (!hasItem) {
        return;
    }

    const Entry& entry = entries[selectedIndex];
    currentSelected->sprite = entry.picture;
    if (TpeRewrd == RewardType::GBot) {
        const Gloomer& gloomer = *DataManager::Instance()->FindGloomer(entry.id);
        currentSelected->GetComponent<Animator>()->SetController(gloomer.RuntimeAnimatorController);
    }
    if (itemName) {
        itemName->text = NameOf(entry.id);
    }
    if (position) {
        position->text = fmt::format("{}/{}", selectedIndex + 1, entries.size());
    }
}

std::string SwipeSelector::NameOf(int id) const {
    const Ref<DataManager> data = DataManager::Instance();
    if (TpeRewrd == RewardType::Gun) {
        return data->FindGun(id)->ShopName;
    }
    return TpeRewrd == RewardType::Skin ? data->FindSkin(id)->Name : data->FindGloomer(id)->Name;
}

} // namespace gloomers
