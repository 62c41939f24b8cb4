#pragma once

#include "engine/core/Math.h"
#include "engine/input/Control.h"

namespace gloomers {

class Transform;

/// Turns what the automatic player wants into what a person would do with a stick, a mouse and keys, frame by frame.
/// Each call counts for the next frame.
class Hands {
public:
    /// `direction` is level, in the world; zero stands still.
    static void Walk(const Transform& eyes, Vec3 direction);
    /// Turns the view part of the way, no faster than a person does. Returns the degrees still to go.
    static float Face(const Transform& eyes, Vec3 point);
    static void Hold(Control control, bool held);
    /// Presses again and again while `wanted`, which suits every kind of trigger.
    static void Click(Control control, bool wanted);
    static void LetGo();
};

} // namespace gloomers
