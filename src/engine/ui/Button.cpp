/*
 * Raises the click event for code and pointers alike, under one condition.
 */
#include "engine/ui/Button.h"

namespace gloomers {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Raise();
}

} // namespace gloomers
