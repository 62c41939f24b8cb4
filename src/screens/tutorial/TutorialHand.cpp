#include "screens/tutorial/TutorialHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace gloomers {

void TutorialHand::OnEnable() {
    hand->SetActive(false);
}

void TutorialHand::OnLateUpdate() {
    // Left of the middle, where the hand does not cover a button's label.
    constexpr Vec2 Spot{0.2f, 0.46f};
    for (const Ref<SceneObject>& target : targets()) {
        if (!target || !target->IsActiveInHierarchy())
            continue;
        const Rect box = RectTransform::Of(*target).ScreenRect();
        const Vec2 spot = box.min + box.Size() * Spot;
        if (UiSystem::Get().Reaches(spot, *target)) {
            GetTransform().SetPosition({spot, 0});
            hand->SetActive(true);
            return;
        }
    }
    hand->SetActive(false);
}

} // namespace gloomers
