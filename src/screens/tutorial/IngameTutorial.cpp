/*
 * Leads from the level hint to the shoot or mode-less hint, and then lets the match clock run by
 * clearing tutorialPerforming. Hiding the level hint either starts the next hint, if its flag is
 * not yet set, or clears tutorialPerforming at once. The flags live in the player's progress
 * record.
 */
#include "screens/tutorial/IngameTutorial.h"

#include "engine/scene/Showing.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"

namespace gloomers {
namespace {

PlayerModel& Progress() {
    return DataManager::Instance()->playerModel;
}

void NoteAsSeen(bool& flag) {
    flag = true;
    DataManager::Instance()->SaveGameData();
}

void LetTheClockRun() {
    Vandor::GameManager::Ins().tutorialPerforming = false;
}

} // namespace

void IngameTutorial::ShowShotTutNoDelay() {
    ShowIfSet(shotTut, true);
    ShowIfSet(lessTut, false);
    NoteAsSeen(Progress().ingameTutorial);
}

void IngameTutorial::ShowModeLessTut() {
    ShowIfSet(shotTut, false);
    ShowIfSet(lessTut, true);
    NoteAsSeen(Progress().ingameTutorialLess);
}

// Sets ingameTutorial, not ingameTutorialLess, so HideLevelTut will not bring up the shoot hint
// afterwards.
void IngameTutorial::ShowModeLessTutBot() {
    ShowIfSet(shotTut, false);
    ShowIfSet(lessTut, true);
    NoteAsSeen(Progress().ingameTutorial);
}

void IngameTutorial::ShowLevelTut() {
    if (Vandor::GameManager::Ins().Mod == GameMod::Maze)
        Progress().mazeTutorial = true;
    ShowIfSet(levelTut, true);
}

void IngameTutorial::ShowMovementTut() {
    // With either object missing, neither changes, so the shoot hint is not hidden without a
    // replacement.
    if (shotTut && movementTut) {
        shotTut->SetActive(false);
        movementTut->SetActive(true);
    }
}

// Unlike ShowShotTutNoDelay, this leaves lessTut and the seen flag alone.
Routine IngameTutorial::ShowShotTut() {
    constexpr float DelaySeconds = 1.5f;
    co_await Seconds{DelaySeconds};
    ShowIfSet(shotTut, true);
}

void IngameTutorial::HideShotTut() {
    ShowIfSet(shotTut, false);
    ShowIfSet(lessTut, false);
    LetTheClockRun();
}

void IngameTutorial::HideLevelTut() {
    ShowIfSet(levelTut, false);
    // When the shoot hint follows, tutorialPerforming is left as it is until HideShotTut clears
    // it.
    if (Progress().ingameTutorial)
        LetTheClockRun();
    else
        ShowShotTutNoDelay();
}

void IngameTutorial::HideLevelTutLess() {
    ShowIfSet(levelTut, false);
    if (Progress().ingameTutorialLess)
        LetTheClockRun();
    else
        ShowModeLessTut();
}

} // namespace gloomers
