#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class Input;
class JsonNode;

/// Narrows actions down to some of their bindings. An empty member matches anything.
struct BindingMask {
    std::string group;
    std::string path;
};

/// Ties an action to one control, or to several as a "2DVector" composite.
///
/// In JSON: `path`, and optionally `name`, `groups` (a list of scheme names), `processors` ("ScaleVector2(x=2,y=2)",
/// "Scale(factor=2)" or "Invert") and `interactions` ("Press(pressPoint=0.1,behavior=2)"). A composite has `parts`,
/// each with a `name` ("up", "down", "left" or "right"), a `path` and `groups`.
class InputBinding {
public:
    /// When a button action is performed.
    enum class PressBehavior { PressOnly, ReleaseOnly, PressAndRelease };

    explicit InputBinding(const JsonNode& json);

    bool Matches(const BindingMask& mask) const;
    /// The value in this frame; a button's or an axis's is in x. `devices` ("<Gamepad>") may be empty for all.
    Vec2 Read(const Input& input, const BindingMask& mask, const std::vector<std::string>& devices) const;

    std::string name;
    std::string path;
    std::vector<std::string> groups;
    std::vector<InputBinding> parts;
    float pressPoint = 0.5f;
    PressBehavior pressBehavior = PressBehavior::PressOnly;

private:
    void ReadProcessor(const JsonNode& json);
    void ReadInteraction(const JsonNode& json);

    std::function<Vec2(const Input&)> source;
    Vec2 scale{1};
    Vec2 direction; ///< Of a part, in its composite.
};

} // namespace gloomers
