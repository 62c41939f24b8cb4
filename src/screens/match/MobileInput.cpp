/*
 * Copies the pad's per-frame movement into the body's look input, overwriting it in every frame.
 */
#include "screens/match/MobileInput.h"

#include "screens/match/FixedTouchField.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers {

void MobileInput::OnUpdate() {
    m_Control->LookAxis = TouchField->TouchDist;
}

void MobileInput::OnDisable() {
    // Otherwise the last movement would stay in the input with nothing left to overwrite it.
    if (m_Control)
        m_Control->LookAxis = Vec2(0);
}

} // namespace gloomers
