#pragma once

#include "engine/core/Math.h"
#include "engine/input/Control.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace gloomers {

class Input;
class Joystick;
class RectTransform;

/// Lets keyboard, mouse and gamepad act as fingers on a set of touch controls. Put one on their canvas.
///
/// The fingers are real touches that go through the hit test: a control that is hidden or covered cannot be pressed.
/// Without a touchscreen the cursor is locked while the look pad can be reached, so any popup over it frees the cursor.
class StandInFingers : public Component {
public:
    /// Their ids count up from here, far above those of real fingers.
    static constexpr int FirstId = 1 << 20;

    /// Deflected by the movement keys and the left stick.
    Ref<Joystick> joystick;
    /// Dragged by the mouse and the right stick.
    Ref<RectTransform> lookPad;
    /// How far the look finger moves for a pixel of mouse motion, and in a second at full deflection. Both are in
    /// pixels of a screen 1080 high.
    float mouseGain = 1;
    float stickSpeed = 1400;
    /// Frees the cursor while held.
    Control freeCursorKey = Control::LeftAlt;

    /// A finger is on `button` while one of `controls` is held. A control may serve several buttons that are never
    /// reachable together; otherwise it presses the one bound first.
    void Bind(SceneObject& button, std::vector<Control> controls);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Finger {
        std::optional<int> id; ///< While it is down.
        Vec2 position;
    };
    struct Binding {
        Ref<RectTransform> button;
        std::vector<Control> controls;
        Finger finger;
    };

    void Act();
    bool PressButtons(Input& input);
    void Steer(Input& input);
    void Look(Input& input, std::optional<Vec2> padPoint, bool grabAgain);
    void Press(Finger& finger, Vec2 position);
    static void Move(Finger& finger, Vec2 position);
    static void Lift(Finger& finger);

    std::vector<Binding> bindings;
    Finger stickFinger;
    Vec2 stickOrigin;
    Finger lookFinger;
    Vec2 unspentLook;
};

} // namespace gloomers
