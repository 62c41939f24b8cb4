#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace gloomers {

enum class FontFace {
    Regular,
    Bold,
    Display ///< Tall, narrow capitals.
};

/// How a text is set, in the UI or in the world.
struct TextStyle {
    FontFace font = FontFace::Bold;
    /// The em, in canvas units (in metres for a WorldText).
    float fontSize = 36;
    /// Where the lines stand in their box: one of `Anchor`.
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines at blanks, to stay within the box's width.
    bool wrap = false;
    /// Makes the type smaller, to a third at most, until it fits the box.
    bool shrinkToFit = false;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.15f;

    /// In ems, up to 0.15.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a copy in the outline's colour drops below the text, in ems.
    float shadowDrop = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace gloomers
