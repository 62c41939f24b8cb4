#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class CanvasGroup;
}

namespace gloomers::KEVO {

/// The notice that no ad is ready. Each time it is shown it drifts up from the middle and fades.
/// It runs on real time, since most offers are made while the game is paused.
class NoAdPopUp : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float speed = 10; ///< Canvas units a second.

private:
    Ref<CanvasGroup> canvasGroup;
};

} // namespace gloomers::KEVO
