// The HUD's start, its clock, and what the match switches on and off.
#include "screens/match/UIController.h"

#include "engine/platform/Device.h"
#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/base/RankPointController.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/match/StatsController.h"
#include "screens/match/UIInteract.h"
#include "screens/match/UIRewardIngame.h"
#include "screens/match/UIScoreBoard.h"
#include "screens/tutorial/IngameTutorial.h"
#include "shooter/inventory/Inventory.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace gloomers {
namespace {

using Vandor::GameManager;

// In seconds. The clock is red from exactly 30 downwards, as the test in TimerCounter includes the
// limit.
constexpr float HurrySeconds = 30;
// Where CountStartWave puts the clock. The read-out rounds down, so "3" stands only until the
// first deduction: 2.98 already shows as "2".
constexpr float WaveCountSeconds = 3;
/// How long the bots still wait once a hint has been dismissed.
constexpr float StartCountAfterHint = 0.5f;
constexpr Color GloomerWinColor = Color::Hex(0x9b0909);
constexpr Color HumanWinColor = Color::Hex(0x287bbb);

// Clamps at zero first, since the clock can fall a little below it, and rounds down. Survival
// shows only the seconds within the minute, so 2.9 gives "2" and 75 would give "15". The other
// modes show 125.7 as "02:05": 125.7 / 60 rounds down to 2, and the remainder 5.7 to 5. Minutes do
// not wrap, so an hour is "60:00".
std::string ClockText(float time, GameMod mod) {
    const float left = std::max(time, 0.0f);
    const int seconds = Math::FloorToInt(std::fmod(left, 60.0f));
    if (mod == GameMod::Survival)
        return std::to_string(seconds);
    return fmt::format("{:02}:{:02}", Math::FloorToInt(left / 60), seconds);
}

/// Shows the hint that is due, if any, and tells whether there was one.
bool ShowDueHint(GameMod mod, const DataManager& data) {
    IngameTutorial& tutorial = IngameTutorial::Ins();
    const PlayerModel& seen = data.playerModel;
    // The flags are only read here. Whoever dismisses a hint has to mark it as seen, or it is due
    // again at the next start.
    if (mod == GameMod::Maze) {
        if (seen.mazeTutorial)
            return false;
        tutorial.ShowLevelTut();
    } else if (mod == GameMod::Jumpscare) {
        // The flag holds back only the general hint. A level with a hint of its own shows it at
        // each start, even to a player who has seen the general one.
        if (!tutorial.levelTut && seen.ingameTutorialLess)
            return false;
        tutorial.levelTut ? tutorial.ShowLevelTut() : tutorial.ShowModeLessTut();
    } else {
        if (seen.ingameTutorial)
            return false;
        // Only the exact human tag gets the shooting hint; any other team value gets the bot one.
        data.playerData.Team == ConstantString::HUMAN_TAG ? tutorial.ShowShotTutNoDelay()
                                                          : tutorial.ShowModeLessTutBot();
    }
    return true;
}

/// Coming back to the game does not set a match going behind the popup or the death screen that has paused it.
void FollowApplication(bool inFront) {
    // Focus can change while either singleton is absent, so both are looked up with Existing and
    // tested before use.
    const Ref<GameManager> game = GameManager::Existing();
    const Ref<UIController> hud = UIController::Existing();
    // There are two separate holds: the flag that the settings and the present popup set, and the
    // death screen, which is judged by its own active state. With the settings open, returning to
    // the game gives inFront and held both true, and the scale stays 0.
    const bool held = (game && game->isPause) || (hud && hud->killedCanvas && hud->killedCanvas->IsActiveSelf());
    Time::SetScale(inFront && !held ? 1 : 0);
}

} // namespace

// Needs the driver and its playerStats to be there already, as SubscribeToPlayer uses them without
// a test.
void UIController::OnStart() {
    ActiveUI();
    SubscribeToPlayer();
    ShowTutorial();
}

// The clock, the armour, the network notice and the hint are polled here. Stamina, hits, kills,
// health and the gun icon come through the events joined in SubscribeToPlayer instead.
void UIController::OnUpdate() {
    TimerCounter();
    CountDownFillArmor(*GameManager::Ins().playerStats);
    ShowIfSet(internetUI, !Device::Current().networkReachable);
    ShowHintUI();
}

void UIController::OnApplicationFocus(bool focused) {
    FollowApplication(focused);
}

void UIController::OnApplicationPause(bool paused) {
    FollowApplication(!paused);
}

// Sets the starting state from the mode, the team and the driver's flags. A human in Maze, for
// example, gets the rewards, the enemy counter and the health, but neither the board nor the bomb
// button.
void UIController::ActiveUI() {
    const GameManager& game = GameManager::Ins();
    // Anything but the monster tag counts as human here, an unset team included.
    const bool humanSide = DataManager::Instance()->playerData.Team != ConstantString::MONSTER_TAG;
    const bool jumpscare = game.Mod == GameMod::Jumpscare;

    ShowIfSet(RewardUIContainer, !jumpscare && humanSide);
    ShowIfSet(board, humanSide && (game.Mod == GameMod::Normal || game.Mod == GameMod::DeathMatch));
    ShowIfSet(waypointCounter, game.UseWaypointCounter);
    ShowIfSet(timeCountCnt, game.UseTime);
    ShowIfSet(throwBombBtn, humanSide && !jumpscare && game.Mod != GameMod::Maze);
    ShowIfSet(EnemyCounter, !jumpscare);
    ShowIfSet(HPContainer, !jumpscare);
    ShowIfSet(Indicator, true);
    ShowIfSet(hint, game.hasHint);
    HideInteract();
}

// Joins the player's events to the HUD, the board and the stats panel. The board is joined in
// every mode, also where ActiveUI has hidden it, so it must be set on each map.
void UIController::SubscribeToPlayer() {
    CharacterStats& player = *GameManager::Ins().playerStats;
    player.staminaChangeEvent.Add(this, &UIController::StaminaHandlerEvent);
    player.playerInvent->buttonShootEvent.Add(this, &UIController::HideAndShowButton);
    player.hitEffectEvent.Add(this, &UIController::HitEffectHandler);
    player.killCountEvent.Add(&*board, &UIScoreBoard::UpdateKillCountBoard);
    StatsController& stats = *statsControllerUI;
    player.healthChangeUI.Add(&stats, &StatsController::HealthChangeOnUI);
    // The handler takes the weapon type as an int, hence a lambda with a cast in place of a member
    // pointer.
    player.gunIconChangeUI.Add(&stats,
                               [&stats](WeaponMainType type) { stats.GunChangeIconUI(static_cast<int>(type)); });
}

void UIController::ShowTutorial() {
    GameManager& game = GameManager::Ins();
    if (!ShowDueHint(game.Mod, *DataManager::Instance()))
        return;
    // While this is set, TimerCounter shows the clock but takes nothing off it, so reading a hint
    // costs no match time.
    game.tutorialPerforming = true;
    game.startCount = StartCountAfterHint;
}

// Shows the clock, tests it, and only then deducts the frame. The player therefore sees the same
// value that DetectWinLose has judged, and the deduction appears in the next frame.
void UIController::TimerCounter() {
    GameManager& game = GameManager::Ins();
    timer->text = ClockText(timeCount, game.Mod);
    // In Survival a spent clock means that the wave begins: the driver's pause is lifted and the
    // countdown gives way to the wave text. This holds in each frame until the clock is set anew.
    if (game.Mod == GameMod::Survival && timeCount <= 0) {
        game.GamePause = false;
        ShowIfSet(timeCountCnt, false);
        ShowIfSet(waveText, true);
    }
    if (!game.isGameOver)
        game.DetectWinLose(timeCount);
    timer->color = timeCount <= HurrySeconds ? Colors::Red : Colors::White;
    if (!game.tutorialPerforming && game.UseTime)
        timeCount -= Time::Delta();
}

void UIController::CountStartWave() {
    // A repeated call would put the clock back to 3 and stretch the countdown. TimerCounter does
    // not clear the flag when the time is up, so it must be cleared before another countdown can
    // start.
    if (IsWaveCounting)
        return;
    timeCount = WaveCountSeconds;
    IsWaveCounting = true;
    ShowIfSet(timeCountCnt, true);
    ShowIfSet(waveText, false);
}

void UIController::TextKillWaveUpdate(int current, int total) {
    KillWaveText->text = fmt::format("Kills: {}/{}", current, total);
}

// Writes to whichever of the two labels the map has; either may be unset.
void UIController::SetWaypointCount(const std::string& text, int count) {
    if (waypointCounterText)
        waypointCounterText->text = text;
    if (!waypointCounterText3D)
        return;
    waypointCounterText3D->text = text;
    // Only the sign reacts to the count. Hiding its parent takes the whole sign away, while the
    // flat label keeps its last text.
    if (count <= 0)
        ShowIfSet(Ref(waypointCounterText3D->GetTransform().Parent()), false);
}

void UIController::SwitchTitleWin(std::vector<Ref<CharacterStats>>& boardTeam, Ref<CharacterStats> player,
                                  const std::string& currentTeam) {
    // Exactly the monster tag gives the gloomers' colour and title, and any other value the
    // humans'. One title is switched on and the other left alone, so both are expected to start
    // hidden.
    const bool gloomersWon = currentTeam == ConstantString::MONSTER_TAG;
    Bg->color = gloomersWon ? GloomerWinColor : HumanWinColor;
    (gloomersWon ? gloomerTitle : humanTitle)->SetActive(true);
    rankTextWin->text = fmt::format("+ {}", RankPointController::GetPlayerPlace(boardTeam, player));
}

// At zero or less the label is hidden and keeps its old text. The second test for the label is
// needed because ShowIfSet guards only its own call.
void UIController::UpdateBulletAmount(int amount) {
    ShowIfSet(ammoAmount, amount > 0);
    if (ammoAmount && amount > 0)
        ammoAmount->text = std::to_string(amount);
}

void UIController::HideUIController(bool activate) {
    // Recentred before it is switched off, so that the stick does not come back with the
    // deflection it had when it was hidden.
    RightControl->Recenter();
    LeftControl->SetActive(activate);
    RightControl->GetObject().SetActive(activate);
}

void UIController::HideAndShowButton(const std::vector<Ref<Ferrox::Item>>& items, bool hasWeapon) {
    // Called at each shooting-button event, so it leaves early once the button is visible. An
    // empty inventory counts as no weapon, whatever hasWeapon says.
    if (!hasWeapon || items.empty() || buttonShootHandler->IsActiveInHierarchy())
        return;
    buttonShootHandler->SetActive(true);
    gunStats->SetActive(true);
}

// Swaps the button for the ring during a hold. The value goes straight into the fill, where 1 is a
// full ring. Unlike HideInteract, it needs the container to be set.
void UIController::UpdateInteract(float progress) {
    interactContainer->button->SetActive(false);
    interactContainer->progress->SetActive(true);
    interactContainer->fill->fillAmount = progress;
}

void UIController::HideInteract() {
    // ActiveUI calls this on every map, also on one without anything to interact with.
    if (!interactContainer)
        return;
    interactContainer->button->SetActive(false);
    interactContainer->progress->SetActive(false);
}

void UIController::ShowInteractButton() {
    interactContainer->button->SetActive(true);
    // The pointing hand appears until UIInteract::OnInteract has recorded the first use.
    ShowIfSet(interactContainer->tutorial, !DataManager::Instance()->playerModel.interactTutorial);
}

void UIController::OpenSetting() {
    GameManager& game = GameManager::Ins();
    // Closing the settings sets the time scale to 1, which would set a finished match going again.
    if (game.isGameOver)
        return;
    setting->SetActive(true);
    // The flag and the scale go together: FollowApplication reads the flag to keep time stopped
    // when the player returns to the game.
    game.isPause = true;
    Time::SetScale(0);
}

void UIController::HideMrecUI() {
    // Each panel gives back only the pause that it took, so that a screen that holds the match stays held.
    if (setting->IsActiveSelf()) {
        setting->SetActive(false);
        GameManager::Ins().isPause = false;
        Time::SetScale(1);
    }
    // Called whether or not the settings were open, since the popup keeps its own account of what
    // it paused.
    rewardIngame->HideAllPopup();
}

} // namespace gloomers
