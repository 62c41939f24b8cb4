/*
 * Turns a control's path into its enum value, first by exact match in a table, then by arithmetic
 * for single letters and digits. A path that fits neither gives nullopt.
 */
#include "engine/input/Control.h"

#include <utility>

namespace gloomers {
namespace {

// Letters and digits are left out because ControlFromPath computes them. The stick axes have no
// entry, so no path leads to them.
constexpr std::pair<std::string_view, Control> NamedControls[] = {
    {"<Keyboard>/space", Control::Space},
    {"<Keyboard>/enter", Control::Enter},
    {"<Keyboard>/escape", Control::Escape},
    {"<Keyboard>/tab", Control::Tab},
    {"<Keyboard>/backquote", Control::Backquote},
    {"<Keyboard>/shift", Control::Shift},
    {"<Keyboard>/ctrl", Control::Ctrl},
    {"<Keyboard>/leftAlt", Control::LeftAlt},
    {"<Keyboard>/upArrow", Control::UpArrow},
    {"<Keyboard>/downArrow", Control::DownArrow},
    {"<Keyboard>/leftArrow", Control::LeftArrow},
    {"<Keyboard>/rightArrow", Control::RightArrow},
    {"<Mouse>/leftButton", Control::MouseLeft},
    {"<Mouse>/rightButton", Control::MouseRight},
    {"<Mouse>/middleButton", Control::MouseMiddle},
    {"<Gamepad>/buttonSouth", Control::PadSouth},
    {"<Gamepad>/buttonEast", Control::PadEast},
    {"<Gamepad>/buttonWest", Control::PadWest},
    {"<Gamepad>/buttonNorth", Control::PadNorth},
    {"<Gamepad>/leftShoulder", Control::PadLeftShoulder},
    {"<Gamepad>/rightShoulder", Control::PadRightShoulder},
    {"<Gamepad>/leftStickPress", Control::PadLeftStickPress},
    {"<Gamepad>/rightStickPress", Control::PadRightStickPress},
    {"<Gamepad>/start", Control::PadStart},
    {"<Gamepad>/select", Control::PadSelect},
    {"<Gamepad>/dpad/up", Control::PadUp},
    {"<Gamepad>/dpad/down", Control::PadDown},
    {"<Gamepad>/dpad/left", Control::PadLeft},
    {"<Gamepad>/dpad/right", Control::PadRight},
    {"<Gamepad>/leftTrigger", Control::PadLeftTrigger},
    {"<Gamepad>/rightTrigger", Control::PadRightTrigger},
};

// Works only while A to Z and Digit0 to Digit9 stay unbroken and in order in the enum.
Control Offset(Control first, int steps) {
    return static_cast<Control>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Control> ControlFromPath(std::string_view path) {
    for (const auto& [name, control] : NamedControls)
        if (name == path)
            return control;
    constexpr std::string_view keyboard = "<Keyboard>/";
    // Exactly one character must follow the prefix, so the bare prefix and longer unknown key
    // names end here, and back() below is the key itself.
    if (!path.starts_with(keyboard) || path.size() != keyboard.size() + 1)
        return std::nullopt;
    const char key = path.back();
    // For "<Keyboard>/d", 'd' - 'a' is 3, and three steps from A is D. Capital letters are not
    // accepted.
    if (key >= 'a' && key <= 'z')
        return Offset(Control::A, key - 'a');
    if (key >= '0' && key <= '9')
        return Offset(Control::Digit0, key - '0');
    return std::nullopt;
}

} // namespace gloomers
