/*
 * Passes the fire button's finger on to the look pad.
 */
#include "screens/match/ShootButton.h"

#include "screens/match/FixedTouchField.h"
#include "screens/tutorial/IngameTutorial.h"

namespace gloomers {

void ShootButton::OnPointerDown(const PointerEvent& event) {
    // Follow, unlike the pad's own OnPointerDown, leaves `Pressed` alone, so the pad counts as
    // pressed only once this finger drags.
    fixedTouch->Follow(event);
    if (const Ref<IngameTutorial> tutorial = IngameTutorial::Existing())
        tutorial->HideShotTut();
}

void ShootButton::OnPointerUp(const PointerEvent& event) {
    fixedTouch->OnPointerUp(event);
}

void ShootButton::OnDrag(const PointerEvent& event) {
    fixedTouch->OnDrag(event);
}

} // namespace gloomers
