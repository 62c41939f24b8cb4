/*
 * Counts the pointers that press or hover over a control and moves its feedback scale towards the
 * size they call for. Disabling clears the counts and the scale, so nothing stays pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace gloomers {
namespace {

/// Of the scale, in a second.
constexpr float FeedbackSpeed = 1.6f;
/// Under the mouse a control grows by this share of what it shrinks when pressed.
constexpr float HoverShare = 0.35f;

} // namespace

bool Selectable::IsInteractable() const {
    // The walk starts at the control's own object, and one enabled group that is not interactable
    // settles it.
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ++presses;
    if (IsInteractable())
        feedbackScale = pressedScale;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // An up with no counted down, as after OnDisable, must not take the count below zero, or the
    // next press would go unseen.
    presses = std::max(presses - 1, 0);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    ++hovers;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovers = std::max(hovers - 1, 0);
}

void Selectable::OnUpdate() {
    float target = 1;
    if ((presses > 0 || hovers > 0) && IsInteractable())
        target = presses > 0 ? pressedScale : 1 + (1 - pressedScale) * HoverShare;
    feedbackScale = Math::MoveTowards(feedbackScale, target, FeedbackSpeed * Time::UnscaledDelta());
}

void Selectable::OnDisable() {
    presses = 0;
    hovers = 0;
    feedbackScale = 1;
}

} // namespace gloomers
