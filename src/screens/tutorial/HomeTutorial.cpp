/*
 * Shows one hand at a time: ShowTutorial hides them all, turns on the one asked for, marks the
 * progress of some lessons and then saves.
 */
#include "screens/tutorial/HomeTutorial.h"

#include "engine/scene/Showing.h"
#include "match/data/DataManager.h"
#include "screens/home/UIHomeController.h"

namespace gloomers {
namespace {

bool IsFirstPanelShown() {
    const Ref<UIHomeController> home = UIHomeController::Instance();
    // Without a home controller this is false, and the shop hand stays hidden.
    return home && home->firstHome->IsActiveSelf();
}

} // namespace

void HomeTutorial::DisableAllTuts() {
    for (const auto& hand : {mapTutorial, humanTutorial, playTutorial, playTutorial2, shopTutorial, trophyTutorial})
        ShowIfSet(hand, false);
}

void HomeTutorial::ShowTutorial(HomeTutorialType type) {
    DisableAllTuts();
    ActiveTutorial(type);
    // Comes last so that the flags set by ActiveTutorial are stored.
    DataManager::Instance()->SaveGameData();
}

void HomeTutorial::ActiveTutorial(HomeTutorialType type) {
    PlayerModel& progress = DataManager::Instance()->playerModel;
    switch (type) {
    case HomeTutorialType::map:
        ShowIfSet(mapTutorial, true);
        break;
    case HomeTutorialType::humanTutorial:
        ShowIfSet(humanTutorial, true);
        break;
    case HomeTutorialType::playTutorial:
        ShowIfSet(playTutorial, true);
        break;
    case HomeTutorialType::playTutorial2:
        ShowIfSet(playTutorial2, true);
        // Set even when the scene has no such hand.
        progress.startTutorial = true;
        break;
    case HomeTutorialType::trophy:
        ShowIfSet(trophyTutorial, true);
        progress.trophyTutorial = true;
        break;
    case HomeTutorialType::shop:
        // Unlike the other flags here, this one waits until the hand is really turned on, so a
        // call while another panel is up does not use up the lesson.
        if (shopTutorial && IsFirstPanelShown()) {
            shopTutorial->SetActive(true);
            progress.shopTutorial = true;
        }
        break;
    }
}

} // namespace gloomers
