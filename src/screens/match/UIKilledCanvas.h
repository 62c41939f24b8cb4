#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Button;
class Camera;
class Image;
class Text;

/// The death screen: a way back into the match for an advertisement, and after three seconds the ways without one.
class UIKilledCanvas : public Component {
public:
    /// What `RespawnAndReward` takes.
    static constexpr int GunRespawn = 0;
    static constexpr int GloomerRespawn = 1;

    Ref<Button> noThanksButton;
    Ref<SceneObject> gunContent;
    Ref<SceneObject> gBotContent;
    Ref<SceneObject> reviveContent;
    Ref<Image> gBotImg;
    Ref<Text> survivedText;

    /// Chooses the offer, once for each death.
    void ActiveContent(Ref<Camera> deathCamera, bool gloomerSide, int currentWave);
    void RespawnAndReward(int number);
    void RewardRespawnHandler(int number);
    void OnRevive();
    void HandlerRevive();
    /// Plays on without a reward: Survival goes on with bare hands, and any other map starts again.
    void BackToHome();
    void HandlerRestart();
    void HandlerBackToMenu();

    void OnUpdate() override;

private:
    void LeaveWithoutReward();

    /// Real seconds on screen, over all of the match's deaths.
    float timer = 0;
    bool IsActive = false;
};

} // namespace gloomers
