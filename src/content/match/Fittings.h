#pragma once

#include "content/match/MatchLayout.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>

namespace gloomers {

class AudioSource;
class Camera;
class SphereCollider;

/// Small parts that many things of a match are built from.
namespace Fittings {

/// A child that stands on `spot`, for a parent at the world's origin.
SceneObject& ChildAt(SceneObject& parent, std::string name, const Spot& spot);
/// A child that starts hidden.
SceneObject& HiddenChild(SceneObject& parent, std::string name, Vec3 position = {});

/// Puts `object` on the sensor layer, and has it notice actors.
SphereCollider& AddSensor(SceneObject& object, float radius, Vec3 center = {});
void AddBoxSensor(SceneObject& object, Vec3 size);
/// A box of the level, standing on the parent's origin, that actors and shots cannot pass.
void AddSolid(SceneObject& parent, Vec3 size);

/// `sound` is a path below assets/sounds, or empty. It is heard from its object, up to `range` away.
AudioSource& AddSound(SceneObject& object, std::string_view sound, float range);
/// A lamp that may be switched and moved.
void AddLamp(SceneObject& parent, Vec3 position, Color color, float range);
/// A model that turns on the spot. Returns what turns.
SceneObject& AddSpinningModel(SceneObject& parent, std::string_view model, Vec3 position, float scale = 1);
/// A hidden main camera with ears.
Camera& AddCamera(SceneObject& parent, std::string name, Vec3 position);

} // namespace Fittings
} // namespace gloomers
