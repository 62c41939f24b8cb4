#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class Text;

/// The HUD's row of code digits found so far, and the owner of the lock panel.
class UIPassword : public Component {
public:
    std::vector<Ref<Text>> texts;       ///< The code's slots; at least four.
    std::vector<Ref<Text>> flyingTexts; ///< One for each slot; its parent flies there.
    Ref<SceneObject> Locker;
    Ref<SceneObject> NumberGroup;
    Ref<Transform> Key;
    Ease tweenEase = Ease::InQuint;

    void ReveilPasword(int index, int password);
    void ShowLocker();
    void HideLocker();
    void ShowKey();

    void OnCreate() override;

private:
    void Blink();

    int count = 0; ///< Digits found.
    bool blinking = false;
};

} // namespace gloomers
