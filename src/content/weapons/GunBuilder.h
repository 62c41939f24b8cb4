#pragma once

namespace gloomers {

namespace Ferrox {
class FirearmAttachmentsManager;
}
class SceneObject;
struct GunDefinition;

/// Furnishes the root of a gun in the player's hands, or of the empty hand.
void BuildGun(SceneObject& root, const GunDefinition& gun);

/// Adds the manager that a gun and its pickup both carry, with the gun's attachments chosen.
Ferrox::FirearmAttachmentsManager& AddGunManager(SceneObject& object, const GunDefinition& gun);

} // namespace gloomers
