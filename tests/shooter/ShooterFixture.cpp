/*
 * Sets up the shooter for a test: content and data first, then a floor, the player and the
 * controls, and a short run before the test body starts. Weapons are equipped through registered
 * templates and controls are fed through the engine's Input, with frames stepped after both so
 * that the effect is there on return.
 */
#include "shooter/ShooterFixture.h"

#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "content/hud/HudControls.h"
#include "content/player/Player.h"
#include "content/weapons/GunBuilder.h"
#include "content/weapons/GunDefinition.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "match/actors/GameLayers.h"

namespace gloomers::Ferrox {

ShooterFixture::ShooterFixture() {
    RegisterContent();
    PlaceDataManager();
    Device::Current().hasTouchscreen = false;
    // Centred at -1 and 2 high, so the top of the floor is at y = 0.
    AddBlock({0, -1, 0}, {400, 2, 400});
    BuildWhole([this] {
        const PlayerParts player = BuildPlayer({}, 0);
        BuildControls(Kit::MakeScreen(SceneObject::Create("Hud")), player.controller);
        body = player.controller;
        stats = player.stats;
        inventory = player.inventory;
        camera = player.camera;
    });
    RunFor(0.6);
}

SceneObject& ShooterFixture::AddBlock(Vec3 centre, Vec3 size, Vec3 angles) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetLayer(GameLayers::Environment);
    block.GetTransform().SetPositionAndRotation(centre, Math::Euler(angles));
    block.AddComponent<BoxCollider>().size = size;
    return block;
}

Item& ShooterFixture::Equip(const std::string& name) {
    inventory->AddDefaultItemOnGame(Templates::Get("Weapons/" + name), false);
    Step(5);
    return *inventory->items.at(0);
}

// The change goes to a copy, so the rifle's own preset stays as it is. The builder captures gun by
// value and thereby keeps the new preset alive. The cast throws std::bad_cast if the item is no
// Firearm.
Firearm& ShooterFixture::EquipRifle(const std::function<void(FirearmData&)>& change) {
    GunDefinition gun = GunDefinition::Get("Rifle_1_AKM");
    auto preset = std::make_shared<FirearmData>(*gun.preset);
    change(*preset);
    gun.preset = preset;
    Templates::Register("Weapons/Trial", [gun](SceneObject& root) { BuildGun(root, gun); });
    return dynamic_cast<Firearm&>(Equip("Trial"));
}

void ShooterFixture::Hold(Control control) {
    Input::Current().FeedControl(control, 1);
    Step();
}

void ShooterFixture::Release(Control control) {
    Input::Current().FeedControl(control, 0);
    Step();
}

void ShooterFixture::Tap(Control control) {
    // Hold steps the world before the release, so the press lasts at least a frame.
    Hold(control);
    Release(control);
}

} // namespace gloomers::Ferrox
