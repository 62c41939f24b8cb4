#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

enum class AnimatedProperty { Position, Rotation, Scale, Alpha, Active, Frame };

/// One property of one joint. Its value is relative to the rest pose; those that are one number use x.
struct AnimationChannel {
    std::string joint; ///< Empty for the animator's own object.
    AnimatedProperty property = AnimatedProperty::Position;

    /// Whether it jumps from key to key instead of blending.
    bool IsStepped() const { return property == AnimatedProperty::Active || property == AnimatedProperty::Frame; }
    /// Whether values combine by multiplying instead of adding.
    bool IsFactor() const { return property == AnimatedProperty::Scale || property == AnimatedProperty::Alpha; }
    /// The value that leaves the joint at rest.
    Vec3 Neutral() const { return Vec3(IsStepped() ? -1.0f : IsFactor() ? 1.0f : 0.0f); }

    bool operator==(const AnimationChannel&) const = default;
};

struct AnimationClip {
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 1; ///< Seconds.
    bool loop = false;
    bool linear = false; ///< Otherwise movement eases in and out of each key.
    /// By channel index; the keys rise in time.
    std::map<std::size_t, std::vector<Key>> tracks;
    std::vector<Cue> events;

    /// `time` may run past the end: a loop wraps, and any other clip holds its last key.
    Vec3 Sample(const std::vector<Key>& keys, float time, bool stepped) const;
};

/// Taken when everything that it names holds.
struct AnimationTransition {
    std::optional<std::size_t> from; ///< Without it, from any other state.
    std::size_t to = 0;
    std::string trigger;
    std::string ifAbove;    ///< A parameter that must be above `threshold`.
    std::string ifNotAbove; ///< One that must not.
    float threshold = 0;
    float exitTime = 0; ///< The share of the clip that must have played.
    float fade = 0;     ///< Seconds.
};

/// A clip that plays all the time, on top of the current state.
struct AnimationOverlay {
    std::size_t clip = 0;
    std::string weight; ///< The parameter that scales it; empty for full strength.
};

/// What an AnimatorController holds. Each clip is a state of its name.
struct AnimationSet {
    std::vector<AnimationChannel> channels;
    std::vector<AnimationClip> clips;
    std::vector<AnimationTransition> transitions;
    std::vector<AnimationOverlay> overlays;
    std::vector<Sprite> frames;
    std::size_t start = 0;
    /// Each animator starts at another point of its loops, so that a crowd does not move in step.
    bool stagger = false;

    std::optional<std::size_t> FindClip(std::string_view name) const;
};

} // namespace gloomers
