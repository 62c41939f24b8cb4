/*
 * Keeps a switch's state in step with its two optional looks; a click goes through SetIsOn, so
 * listeners hear only of real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace gloomers {

void Toggle::SetIsOn(bool value) {
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (onLook)
        onLook->SetActive(isOn);
    if (offLook)
        offLook->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

} // namespace gloomers
