/*
 * Translates SDL's keyboard, mouse and finger events into the engine's controls and touches.
 * FeedInput picks the event type; keys and mouse buttons are first mapped to a Control and then
 * share FeedButton, while fingers go through FeedFinger. Positions are turned from SDL's top-left
 * origin to one at the bottom left, in pixels. Button and finger events also switch Device between
 * touch and no touch.
 */
#include "engine/platform/sdl/InputEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

#include <optional>

namespace gloomers::sdl {
namespace {

constexpr std::pair<SDL_Scancode, Control> NamedKeys[] = {
    {SDL_SCANCODE_0, Control::Digit0},         {SDL_SCANCODE_SPACE, Control::Space},
    {SDL_SCANCODE_RETURN, Control::Enter},     {SDL_SCANCODE_KP_ENTER, Control::Enter},
    {SDL_SCANCODE_ESCAPE, Control::Escape},    {SDL_SCANCODE_AC_BACK, Control::Escape},
    {SDL_SCANCODE_TAB, Control::Tab},          {SDL_SCANCODE_GRAVE, Control::Backquote},
    {SDL_SCANCODE_LSHIFT, Control::Shift},     {SDL_SCANCODE_RSHIFT, Control::Shift},
    {SDL_SCANCODE_LCTRL, Control::Ctrl},       {SDL_SCANCODE_RCTRL, Control::Ctrl},
    {SDL_SCANCODE_LALT, Control::LeftAlt},     {SDL_SCANCODE_UP, Control::UpArrow},
    {SDL_SCANCODE_DOWN, Control::DownArrow},   {SDL_SCANCODE_LEFT, Control::LeftArrow},
    {SDL_SCANCODE_RIGHT, Control::RightArrow},
};

// Letters and the digits 1 to 9 are runs in SDL's numbering, so an offset is enough: C is A + 2.
// This needs Control to keep the same runs. SDL places 0 after 9, which is why it stands in the
// table.
std::optional<Control> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Control>(static_cast<int>(Control::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Control>(static_cast<int>(Control::Digit1) + code - SDL_SCANCODE_1);
    for (const auto& [scancode, control] : NamedKeys)
        if (scancode == code)
            return control;
    return std::nullopt;
}

std::optional<Control> MouseButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Control::MouseLeft;
    case SDL_BUTTON_RIGHT:
        return Control::MouseRight;
    case SDL_BUTTON_MIDDLE:
        return Control::MouseMiddle;
    default:
        return std::nullopt;
    }
}

void FeedButton(std::optional<Control> control, Uint8 state) {
    // An unmapped key or button must not count as use of the keyboard or mouse, so Device stays as
    // it was.
    if (!control)
        return;
    Device::Current().hasTouchscreen = false; // A machine that has both goes by what was used last.
    Input::Current().FeedControl(*control, state == SDL_PRESSED ? 1 : 0);
}

void FeedFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A laptop's touch pad.
    // SDL's finger ids have 64 bits; the low 16 give a number from 0 to 65535, which fits an int.
    constexpr SDL_FingerID idBits = 0xFFFF;
    Device::Current().hasTouchscreen = true;
    // SDL gives finger positions as shares of the window, from the top. On a screen of 1000 by
    // 800, (0.25, 0.25) becomes (250, 600).
    Input::Current().FeedTouch(static_cast<int>(finger.fingerId & idBits), phase,
                               Vec2{finger.x, 1 - finger.y} * Screen::Size());
}

} // namespace

void FeedInput(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedButton(KeyOf(event.key.keysym.scancode), event.key.state);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        FeedButton(MouseButtonOf(event.button.button), event.button.state);
        break;
    case SDL_MOUSEMOTION: {
        const Vec2 fromTopLeft = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint;
        // The last pixel row is height - 1. With 2 pixels per point and a height of 800, y = 10
        // becomes 800 - 1 - 20 = 779. The movement's y is negated to match.
        Input::Current().FeedMouseMotion({fromTopLeft.x, Screen::Size().y - 1 - fromTopLeft.y},
                                         Vec2(event.motion.xrel, -event.motion.yrel));
        break;
    }
    case SDL_MOUSEWHEEL:
        Input::Current().FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        FeedFinger(event.tfinger, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        FeedFinger(event.tfinger, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        FeedFinger(event.tfinger, TouchPhase::Ended);
        break;
    default:
        break;
    }
}

} // namespace gloomers::sdl
