#pragma once

#include "engine/core/Ref.h"
#include "match/base/Singleton.h"

#include <string>
#include <vector>

namespace gloomers {

namespace Ferrox {
class Item;
}
class CharacterStats;
class Image;
class JetPackBtn;
class Joystick;
class StatsController;
class Text;
class UIInteract;
class UIRewardIngame;
class UIScoreBoard;
class WorldText;

/// The HUD of a map scene. It owns the match clock and hands it to the match driver's win test in every frame, so a
/// match does not end while the HUD's object is hidden.
class UIController : public Singleton<UIController> {
public:
    /// Seconds of an ordinary armour.
    static constexpr float ArmorSeconds = 15;
    /// Seconds of the shield that an advertisement buys.
    static constexpr float AdShieldSeconds = 60;

    /// The match clock, in seconds. The driver sets it in every mode but Normal.
    float timeCount = 180;
    /// A survival countdown is running.
    bool IsWaveCounting = false;
    /// Seconds of armour left.
    float currentCd = ArmorSeconds;
    bool isRewardAdShield = false;
    /// 0 to 15; the bar is full from 10.
    float staminaTotal = 10;
    bool isInfiStamina = false;
    /// How fast the armour bar and the stamina ease, per second.
    float smoothNess = 1.5f;
    /// Seconds of one move of the wave bar.
    float updateTimeSmoothly = 0.4f;

    // Read-outs.
    Ref<SceneObject> timeCountCnt;
    Ref<Text> timer;
    Ref<SceneObject> EnemyCounter;
    Ref<Text> textCountUnit;
    Ref<SceneObject> HPContainer;
    Ref<StatsController> statsControllerUI;
    Ref<SceneObject> gunStats;
    Ref<Text> ammoAmount;
    Ref<UIScoreBoard> board;
    Ref<SceneObject> waypointCounter;
    Ref<Text> waypointCounterText;
    /// Set by a map that counts its objectives on a sign; the sign is the label's parent.
    Ref<WorldText> waypointCounterText3D;
    Ref<SceneObject> Indicator;
    Ref<SceneObject> armorFillContainer;
    Ref<Image> imageFill;
    Ref<SceneObject> staminaFillContainer;
    Ref<Image> imageStmFill;
    Ref<Text> waveText;
    Ref<Text> KillWaveText;
    Ref<Image> scaleWaveUI;

    // Notices.
    Ref<Image> hitDmg;
    Ref<Text> humanKill;
    Ref<SceneObject> ReloadTxt;
    Ref<Text> BonusAmmo;
    Ref<SceneObject> internetUI;

    // Controls.
    Ref<SceneObject> LeftControl;
    Ref<Joystick> RightControl;
    Ref<SceneObject> buttonShootHandler;
    Ref<JetPackBtn> jetPackBtn;
    Ref<SceneObject> throwBombBtn;
    Ref<UIInteract> interactContainer;
    Ref<SceneObject> hint;
    Ref<SceneObject> RewardUIContainer;

    // Popups, and the panels that the driver shows at the end.
    Ref<SceneObject> setting;
    Ref<UIRewardIngame> rewardIngame;
    Ref<Image> dieCanvas;
    Ref<SceneObject> bgAll;
    Ref<Image> BGAllImg;
    /// Carries the UIKilledCanvas.
    Ref<SceneObject> killedCanvas;
    Ref<SceneObject> winCanvas;
    Ref<Image> Bg;
    Ref<SceneObject> humanTitle;
    Ref<SceneObject> gloomerTitle;
    Ref<Text> goldTextWin;
    Ref<Text> rankTextWin;
    Ref<SceneObject> loseCanvas;
    Ref<Text> goldTextLose;
    Ref<Text> rankTextLose;

    /// Closes the settings and the present popup. Only a panel that was open gives back the pause, and the popup the
    /// sound, that it took: the end screens keep theirs.
    void HideMrecUI();
    void CountStartWave();
    void TextKillWaveUpdate(int current, int total);
    void UpdateScaleWave(float percent);
    /// `count` is the number of objectives left.
    void SetWaypointCount(const std::string& text, int count);
    void SwitchTitleWin(std::vector<Ref<CharacterStats>>& boardTeam, Ref<CharacterStats> player,
                        const std::string& currentTeam);
    void ShowKillHumanText();
    /// Hides `BonusAmmo` in half a second.
    void DeactiveBonusTxt();
    void JetPackActive();
    void JetPackDeactive();
    void UpdateBulletAmount(int amount);
    /// Shows (true) or hides the two sticks.
    void HideUIController(bool activate);
    void UpdateInteract(float progress);
    void HideInteract();
    void ShowInteractButton();
    /// Shows the shoot button once the player has a weapon. It never hides it.
    void HideAndShowButton(const std::vector<Ref<Ferrox::Item>>& items, bool hasWeapon);
    /// Fifteen seconds in which running costs nothing.
    Routine OnInfiniteStamina();
    void StaminaHandlerEvent(CharacterStats& stats, bool moving);
    void HitEffectHandler();

    // For the buttons.
    void ShowHint();
    void HideHintUI();
    void GetShieldByAd(bool reward);
    void GetArmosByAd();
    void GetBazookaByAd();
    /// The match stands still while the settings are open.
    void OpenSetting();
    void BackToMenu();
    void BackToMenuWin();
    void BackToMenuSetting();
    /// Goes home too, after an interstitial.
    void ReplayGame();

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void ActiveUI();
    void SubscribeToPlayer();
    void ShowTutorial();
    void TimerCounter();
    void CountDownFillArmor(CharacterStats& stats);
    void ShowHintUI();
    void GetBazokaAfterAds();
    void LeaveResult(bool won);
    void GoHome();
    Routine MoveWaveBar(float percent);

    RoutineId waveBarMove = RoutineId::None;
};

} // namespace gloomers
