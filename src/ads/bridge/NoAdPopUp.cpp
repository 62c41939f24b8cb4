#include "ads/bridge/NoAdPopUp.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace gloomers::KEVO {

void NoAdPopUp::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void NoAdPopUp::OnEnable() {
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalScale(Vec3{1});
    canvasGroup->alpha = 1;
}

void NoAdPopUp::OnUpdate() {
    constexpr float FadePerSecond = 0.7f;
    const float seconds = Time::UnscaledDelta();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Axis::Up * speed * seconds);
    canvasGroup->alpha -= FadePerSecond * seconds;
    if (canvasGroup->alpha <= 0)
        GetObject().SetActive(false);
}

} // namespace gloomers::KEVO
