#pragma once

#include "engine/input/Control.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/weapons/Firearm.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>

namespace gloomers::Ferrox {

/// The real player with the real touch controls on a bare floor, at the origin and facing +z. There is no match.
class ShooterFixture : public WorldFixture {
public:
    ShooterFixture();

    static SceneObject& AddBlock(Vec3 centre, Vec3 size, Vec3 angles = {});

    /// Hands over the template "Weapons/<name>" as the loadout, and lets it start.
    Item& Equip(const std::string& name);
    /// The same for a hitscan rifle whose preset `change` has altered.
    Firearm& EquipRifle(const std::function<void(FirearmData&)>& change);

    // These run until the change has taken effect.
    void Hold(Control control);
    void Release(Control control);
    void Tap(Control control);

    Vec3 Position() const { return body->GetTransform().Position(); }
    void Put(Vec3 centre) const { body->GetTransform().SetPosition(centre); }

    Ref<FirstPersonController> body;
    Ref<CharacterStats> stats;
    Ref<Inventory> inventory;
    Ref<Camera> camera;
    UiDriver ui;
};

} // namespace gloomers::Ferrox
