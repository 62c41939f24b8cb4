#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace gloomers {

class SceneObject;

/// Short ways to the named pools of a match.
namespace MatchPools {

inline const std::string VFX = "VFX";

// Pooled objects that `ConstantString` does not name.
inline const std::string HitSplash = "Hit_Vfx";
inline const std::string DeathPuff = "DeathPuff";
inline const std::string Shell = "Grenadebullet";
inline const std::string BlackHole = "Blackhole";
inline const std::string Bomb = "Bomb";
inline const std::string BombExplosion = "BombExplode";

/// Empty when there is no such pool or object.
Ref<SceneObject> Spawn(std::string_view pool, std::string_view name, Vec3 position, Quat rotation = {});
/// Hides the object and hands it back.
void Return(std::string_view pool, SceneObject& object);
void ReturnAll(std::string_view pool);

} // namespace MatchPools
} // namespace gloomers
