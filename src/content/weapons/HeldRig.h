#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace gloomers {
class Animator;
class MeshRenderer;
class ModelInstance;
class SceneObject;
class Transform;
} // namespace gloomers

namespace gloomers::Ferrox {
class FPSMotion;
}

namespace gloomers {

/// A pair of first-person arms, and the animator that moves them and what they hold.
struct HeldArms {
    Animator& animator;
    /// The clips' joint "Rig". A grip in the right fist is at its origin.
    SceneObject& rig;
    ModelInstance& model;
    SceneObject& left;
    SceneObject& right;
    /// What wears the player's skin.
    MeshRenderer& skin;
};

/// `animations` names the animator's controller.
HeldArms AddArms(SceneObject& parent, std::string_view animations, std::string_view model = "models/held/Arms");

/// The motion layers of something held, each inside the one before.
struct HeldRig {
    Ferrox::FPSMotion& motion;
    /// The outermost layer, which rests at the hip.
    SceneObject& aim;
    /// The innermost.
    SceneObject& recoil;
};

/// Adds the item input and the motion to an item's root. It has no sights and no sprint poses yet.
HeldRig AddHeldRig(SceneObject& root, Vec3 hipPosition, Vec3 hipRotation = {});

} // namespace gloomers
