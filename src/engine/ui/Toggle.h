#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace gloomers {

/// A switch that each click flips.
class Toggle : public Selectable {
public:
    /// Shown only while the toggle is on, and only while it is off. Both are optional.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    void OnEnable() override { SetIsOnWithoutNotify(isOn); }

private:
    bool isOn = false;
};

} // namespace gloomers
