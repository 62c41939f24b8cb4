#pragma once

#include <optional>
#include <string_view>

namespace gloomers {

/// Every key, button and axis that the engine knows. Keys go by their place on a US keyboard.
// clang-format off
enum class Control {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backquote, Shift, Ctrl, LeftAlt, UpArrow, DownArrow, LeftArrow, RightArrow,

    MouseLeft, MouseRight, MouseMiddle,

    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadLeftStickPress, PadRightStickPress,
    PadStart, PadSelect, PadUp, PadDown, PadLeft, PadRight,
    PadLeftTrigger, PadRightTrigger,                                ///< From 0 to 1.
    PadLeftStickX, PadLeftStickY, PadRightStickX, PadRightStickY, ///< From -1 to 1; y is up.

    Count
};
// clang-format on

/// The control behind a path such as "<Keyboard>/w" or "<Gamepad>/rightTrigger".
std::optional<Control> ControlFromPath(std::string_view path);

constexpr bool IsMouseButton(Control control) {
    return control >= Control::MouseLeft && control <= Control::MouseMiddle;
}

constexpr bool IsStickAxis(Control control) {
    return control >= Control::PadLeftStickX;
}

} // namespace gloomers
