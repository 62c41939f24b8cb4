#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace gloomers {

class HomeTutorial;
class Image;
class Text;
class UIGunPack;
class UIRateUs;

/// The home screen: shows rank and gold, opens the popups that are due, and starts matches.
/// Its object stays shown while the scene's panels come and go, because the scene switch runs on it.
class UIHomeController : public Component {
public:
    Ref<Image> rankIcon;
    Ref<Image> rankIconBot; ///< Optional: the badge of another panel.
    Ref<Text> gold;
    Ref<SceneObject> internetUI; ///< Shown while the network cannot be reached.
    Ref<UIRateUs> rateUs;
    Ref<HomeTutorial> homeTutorial;
    Ref<SceneObject> firstHome; ///< The first panel.
    Ref<UIGunPack> gunPack;
    /// Raised when the weapon pack has been won.
    Event<> OnUnlockWeapon;

    /// The home screen created last; empty outside the home scene.
    static Ref<UIHomeController> Instance();

    /// Counts the play and switches to the selected map.
    void PlayGame();
    /// On even play counts, until the player has answered.
    void ShowRateUs();
    /// On every fifth play, while one of the pack's guns is not owned.
    void ShowGunPack();
    /// Asks for an interstitial if the player has just left a match.
    void ShowInterAfterBack();
    void ShowRankIcon();
    /// Shows the stored gold, and points at the shop once the player can afford things there.
    void ShowGoldTxt();
    void InternetChecking();
    /// Offers the weapon pack as soon as the loading screen is gone.
    void OnLoadHome();
    void BackToAds();
    void ChangeTeamHandler(const std::string& team);
    /// 1 selects DeathMatch, 2 Maze and anything else Normal.
    void HandlerModSelector(int val);

    void OnCreate() override;
    void OnEnable() override { OnLoadHome(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

private:
    Routine AwaitLoadingScreen();
};

} // namespace gloomers
