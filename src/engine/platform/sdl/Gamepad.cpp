/*
 * Keeps one SDL game controller open and turns its events into control values. Take swaps the open
 * pad when devices come and go, and sends buttons and axes through Feed, which finds the SDL code
 * in a table and passes the value to the current Input. In the other direction, Rumble and Buzz
 * both end in RunMotors, which does nothing while no pad is open.
 */
#include "engine/platform/sdl/Gamepad.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace gloomers::sdl {
namespace {

/// SDL stops the motors by itself, so "until the next call" is its longest time.
constexpr float LongestRumble = 65;

constexpr std::pair<int, Control> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, Control::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Control::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Control::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Control::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Control::PadLeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Control::PadRightStickPress},
    {SDL_CONTROLLER_BUTTON_START, Control::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Control::PadSelect},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::PadRight},
};

constexpr std::pair<int, Control> Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Control::PadLeftStickX},
    {SDL_CONTROLLER_AXIS_LEFTY, Control::PadLeftStickY},
    {SDL_CONTROLLER_AXIS_RIGHTX, Control::PadRightStickX},
    {SDL_CONTROLLER_AXIS_RIGHTY, Control::PadRightStickY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Control::PadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Control::PadRightTrigger},
};

void Feed(std::span<const std::pair<int, Control>> table, int code, float value) {
    for (const auto& [known, control] : table) {
        // SDL counts a stick's y axis downwards: a stick pushed fully up arrives as -1 and is fed
        // as 1.
        const bool countsDownwards = control == Control::PadLeftStickY || control == Control::PadRightStickY;
        if (known == code)
            Input::Current().FeedControl(control, countsDownwards ? -value : value);
    }
}

/// Null when none of the connected devices opens as a gamepad.
SDL_GameController* OpenNewest() {
    // SDL lists the device added last at the highest index, so the search runs backwards past
    // joysticks that do not open.
    for (int device = SDL_NumJoysticks() - 1; device >= 0; --device)
        if (SDL_GameController* opened = SDL_GameControllerOpen(device))
            return opened;
    return nullptr;
}

} // namespace

bool Gamepad::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // If this opens the pad that is already held, SDL counts the openings, so the close made
        // by reset leaves it open.
        pad.reset(OpenNewest());
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameControllerFromInstanceID(event.cdevice.which) == pad.get())
            pad.reset(OpenNewest());
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        Device::Current().hasTouchscreen = false;
        Feed(Buttons, event.cbutton.button, event.cbutton.state == SDL_PRESSED ? 1 : 0);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it
        // back.
        Feed(Axes, event.caxis.axis, Math::Clamp(static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1));
        break;
    default:
        return false;
    }
    // Comes after the switch, when pad already reflects a device coming or going.
    Device::Current().hasGamepad = pad != nullptr;
    return true;
}

void Gamepad::Rumble(float low, float high) const {
    RunMotors(low, high, LongestRumble);
}

void Gamepad::Buzz(float strength, float seconds) const {
    RunMotors(strength, strength, seconds);
}

void Gamepad::RunMotors(float low, float high, float seconds) const {
    // A share of 0.5 becomes 32767. The clamps here and below matter, as converting a negative
    // float to an unsigned type is undefined.
    const auto power = [](float share) { return static_cast<Uint16>(Math::Clamp01(share) * 0xFFFF); };
    if (pad)
        SDL_GameControllerRumble(pad.get(), power(low), power(high),
                                 static_cast<Uint32>(Math::Clamp(seconds, 0, LongestRumble) * 1000));
}

} // namespace gloomers::sdl
