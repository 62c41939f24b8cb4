#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Button;
class Slider;
class Text;

/// The result screens' bonus: a marker swings over multiplier bands until the player claims. The first claim ever is
/// free; each later one costs an advertisement.
class UISlider : public Component {
public:
    struct Band {
        /// The highest slider value in the band.
        float upTo;
        int multiplier;
    };
    static constexpr Band Bands[] = {{0.175f, 1}, {0.376f, 2}, {0.619f, 3}, {0.825f, 2}, {1, 1}};

    /// The bonus on offer.
    Ref<Text> gold;
    Ref<Button> button;
    /// The match's gold, to which the claim adds the bonus.
    Ref<Text> goldTxt;
    /// Leaves without the bonus.
    Ref<SceneObject> nextButton;
    Ref<SceneObject> adsIcon;
    Ref<SceneObject> Tutorial;
    Ref<Slider> slider;
    bool IsLose = false;

    void PauseSlider();
    void ReceiveReward();
    int MultiGoldRandom() const;
    /// `active`: the lesson is done, and the ad mark takes its place.
    void ActiveTutorial(bool active);

    void OnStart() override;
    void OnUpdate() override;

private:
    void Swing();
    Routine BackToMenu();

    int goldNum = 0;
    /// The bonus has been claimed.
    bool pauseVal = false;
    int direction = 1;
    /// Real seconds on screen.
    float timer = 0;
};

} // namespace gloomers
