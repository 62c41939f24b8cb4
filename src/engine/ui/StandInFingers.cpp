#include "engine/ui/StandInFingers.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float ReferenceHeight = 1080;

struct StandInIds {
    int next = StandInFingers::FirstId;
};

bool CanReach(const RectTransform& control, Vec2 point) {
    return control.GetObject().IsActiveInHierarchy() && UiSystem::Get().Reaches(point, control.GetObject());
}

/// A place on the pad that none of the buttons and hints on top of it covers.
std::optional<Vec2> FindFreePoint(const RectTransform& pad) {
    const Rect rect = pad.ScreenRect();
    for (const Vec2& place : {Vec2{0.5f, 0.6f}, Vec2{0.15f, 0.5f}, Vec2{0.3f, 0.8f}, Vec2{0.2f, 0.25f}})
        if (const Vec2 point = rect.min + rect.Size() * place; CanReach(pad, point))
            return point;
    return std::nullopt;
}

} // namespace

void StandInFingers::Bind(SceneObject& button, std::vector<Control> controls) {
    bindings.push_back({RectTransform::Of(button), std::move(controls)});
}

void StandInFingers::OnEnable() {
    Input::Current().devicesRead.Add(this, &StandInFingers::Act);
}

void StandInFingers::OnDisable() {
    Input& input = Input::Current();
    input.devicesRead.Remove(this);
    const auto cancel = [&input](Finger& finger) {
        if (const auto id = std::exchange(finger.id, std::nullopt))
            input.FeedTouch(*id, TouchPhase::Canceled, finger.position);
    };
    for (Binding& binding : bindings)
        cancel(binding.finger);
    cancel(stickFinger);
    cancel(lookFinger);
    Screen::Current().cursorLocked = false;
}

void StandInFingers::Act() {
    Input& input = Input::Current();
    const bool inUse = !Device::Current().hasTouchscreen;
    const auto padPoint = inUse && lookPad ? FindFreePoint(*lookPad) : std::nullopt;

    // The motion of the frame that locks the cursor is still the pointer's way across the screen.
    const bool wantsLock = padPoint && !input.IsHeld(freeCursorKey) && World::Current().IsFocused();
    if (std::exchange(Screen::Current().cursorLocked, wantsLock) && wantsLock)
        unspentLook += input.MouseDelta() * mouseGain * Screen::Size().y / ReferenceHeight;

    // Losing the focus cancels every touch. Stick and pad must then be taken hold of again.
    for (Finger* finger : {&stickFinger, &lookFinger})
        if (const Touch* touch = finger->id ? input.FindTouch(*finger->id) : nullptr; !touch || !touch->IsDown())
            finger->id.reset();

    const bool buttonsChanged = PressButtons(input);
    Steer(input);
    Look(input, padPoint, buttonsChanged);
}

bool StandInFingers::PressButtons(Input& input) {
    bool changed = false;
    std::vector<Control> spent;
    for (Binding& binding : bindings) {
        if (binding.finger.id) {
            if (std::ranges::none_of(binding.controls, [&](Control each) { return input.IsHeld(each); })) {
                Lift(binding.finger);
                changed = true;
            }
            continue;
        }
        // A click that went to the UI has no action value, and must not press anything else.
        const auto pressed = std::ranges::find_if(binding.controls, [&](Control each) {
            return input.WasPressed(each) && input.ActionValue(each) > 0 && std::ranges::count(spent, each) == 0;
        });
        if (pressed == binding.controls.end() || !binding.button)
            continue;
        if (const Vec2 middle = binding.button->ScreenRect().Center(); CanReach(*binding.button, middle)) {
            Press(binding.finger, middle);
            spent.push_back(*pressed);
            changed = true;
        }
    }
    return changed;
}

void StandInFingers::Steer(Input& input) {
    const Vec2 movement = input.Movement();
    if (movement == Vec2{} || !joystick || !joystick->IsActiveAndEnabled()) {
        Lift(stickFinger);
        return;
    }
    const Rect base = joystick->background->ScreenRect();
    // A stick that was recentred has let go of its finger, so the finger takes hold again.
    if (stickFinger.id && stickFinger.position != stickOrigin && joystick->Direction() == Vec2{} &&
        glm::length(movement) > 2 * joystick->deadZone) {
        Lift(stickFinger);
    } else if (stickFinger.id) {
        Move(stickFinger, stickOrigin + movement * base.Width() * 0.5f);
    } else if (CanReach(RectTransform::Of(joystick->GetObject()), base.Center())) {
        stickOrigin = base.Center();
        Press(stickFinger, stickOrigin);
    }
}

void StandInFingers::Look(Input& input, std::optional<Vec2> padPoint, bool grabAgain) {
    if (!padPoint) {
        Lift(lookFinger);
        unspentLook = {};
        return;
    }
    const Vec2 stick = input.RightStick() * glm::length(input.RightStick()); // Squared, for fine aim near the middle.
    unspentLook += stick * stickSpeed * Time::UnscaledDelta() * Screen::Size().y / ReferenceHeight;

    // Losing the focus cancels every finger. The others come back with their keys, but this one has no key.
    if (const Touch* touch = lookFinger.id ? input.FindTouch(*lookFinger.id) : nullptr; !touch || !touch->IsDown())
        lookFinger.id.reset();

    // A button may hand the pad its own finger, as the fire button does. Going down after it takes the pad back.
    const bool wasDown = lookFinger.id.has_value();
    if (grabAgain || input.WasReleased(Control::MouseLeft))
        Lift(lookFinger);
    if (lookFinger.id)
        Move(lookFinger, lookFinger.position + std::exchange(unspentLook, {}));
    else if (wasDown || unspentLook != Vec2{})
        Press(lookFinger, *padPoint);
}

void StandInFingers::Press(Finger& finger, Vec2 position) {
    finger = {World::Current().Slot<StandInIds>().next++, position};
    Input::Current().ApplyTouch(*finger.id, TouchPhase::Began, position);
}

void StandInFingers::Move(Finger& finger, Vec2 position) {
    if (finger.id && std::exchange(finger.position, position) != position)
        Input::Current().ApplyTouch(*finger.id, TouchPhase::Moved, position);
}

void StandInFingers::Lift(Finger& finger) {
    if (const auto id = std::exchange(finger.id, std::nullopt))
        Input::Current().ApplyTouch(*id, TouchPhase::Ended, finger.position);
}

} // namespace gloomers
