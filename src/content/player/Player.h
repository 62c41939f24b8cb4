#pragma once

#include "engine/core/Math.h"

namespace gloomers {
class Camera;
class CharacterStats;
class SceneObject;
} // namespace gloomers

namespace gloomers::Ferrox {
class FirstPersonController;
class Inventory;
} // namespace gloomers::Ferrox

namespace gloomers {

/// In degrees, while the player neither aims nor runs.
inline constexpr float PlayerFieldOfView = 62;

struct PlayerParts {
    /// Holds the body and nothing else.
    SceneObject& root;
    /// The capsule, 2 m high, whose position is its centre. It starts on the human side's tag and layer.
    SceneObject& body;
    CharacterStats& stats;
    /// Whoever builds the HUD gives it its `flStick` and `jetPackBtn`.
    Ferrox::FirstPersonController& controller;
    Ferrox::Inventory& inventory;
    /// The first-person view with all that hangs on it: rig, camera, ears and weapons.
    SceneObject& head;
    Camera& camera;
    /// Behind the gloomer avatar. It starts hidden, and has a main camera and ears of its own.
    SceneObject& thirdPersonCamera;
};

/// Builds the player with empty hands, standing on `feet` and facing `yaw` degrees. Call it while a scene is built.
PlayerParts BuildPlayer(Vec3 feet, float yaw);
/// The same on an object that is placed already, with its position at the capsule's centre. It needs no match.
PlayerParts BuildPlayerBody(SceneObject& body);

} // namespace gloomers
