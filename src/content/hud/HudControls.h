#pragma once

#include "content/ui/Kit.h"
#include "engine/input/Control.h"

#include <string>
#include <vector>

namespace gloomers {

namespace Ferrox {
class FirstPersonController;
}
class JetPackBtn;
class Joystick;
class StandInFingers;

/// The controls that every first-person scene has.
struct HudControls {
    /// Fills the safe area, over the look pad. Further buttons go here.
    SceneObject& layer;
    StandInFingers& keys;
    /// Holds the movement stick.
    SceneObject& leftGroup;
    /// Holds the fire, aim and fire-mode buttons.
    SceneObject& weaponGroup;
    /// The fire button, whose knob follows the finger that also turns the view.
    Joystick& fireStick;
    JetPackBtn& jump;
};

/// Adds the look pad, the movement stick and the gun's and the jump buttons to a screen, and wires them to the body.
HudControls BuildControls(Kit::Host screen, Ferrox::FirstPersonController& body);

/// A see-through disc with an icon, centred `position` away from the bottom right corner. It is not yet a button.
Image& AddControlDisc(Kit::Host parent, std::string name, Vec2 position, float size, std::string_view icon);

/// Lets `controls` press the button. Without a touchscreen, a key cap on the button's lower edge shows `keyName`.
void BindKeys(StandInFingers& keys, Kit::Host button, std::vector<Control> controls, std::string keyName = {});

} // namespace gloomers
