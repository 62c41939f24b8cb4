/*
 * Registers the templates of the weapons and of what they leave behind, and sets up pickups and
 * ammunition stocks to match. Guns are built from their GunDefinition, while the grenade and the
 * mallet are put together here from one arm, a model and a Ferrox component. Templates refer to
 * each other by name: the bolt looks up its scorch mark, the mallet its dent, and a pickup the gun
 * that it gives. RegisterWeapons lists the marks ahead of their users.
 */
#include "content/weapons/Weapons.h"

#include "content/weapons/GunBuilder.h"
#include "content/weapons/GunDefinition.h"
#include "content/weapons/HeldRig.h"
#include "content/weapons/WeaponHud.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/GameLayers.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/inventory/Pickupable.h"
#include "shooter/util/Destroyer.h"
#include "shooter/weapons/MeleeWeapon.h"
#include "shooter/weapons/Projectile.h"
#include "shooter/weapons/Throwable.h"

#include <algorithm>

namespace gloomers {
namespace {

// Shared by BuildGrenade and MakeAmmoStocks, so that the grenade and its stock are of the same
// kind.
const std::string GrenadeAmmo = "Grenades";
constexpr int StartingGrenades = 5;
constexpr Color BoltTrailColor = Color::Hex(0x35e0ff);
constexpr Vec3 OneHandedHip{0.26f, -0.24f, 0.5f};

void BuildCasing(SceneObject& root, std::string_view model) {
    constexpr float seconds = 1.5f;
    root.SetLayer(GameLayers::Projectile);
    AddModel(root, model)->SetCastsShadows(false);
    // A small sphere stands in for the model's own shape, so Casing and Shell collide alike.
    root.AddComponent<SphereCollider>().radius = 0.02f;
    auto& body = root.AddComponent<RigidBody>();
    body.mass = 0.02f;
    body.bounciness = 0.4f;
    body.interpolate = true;
    body.velocity = Axis::Up * 1.6f;
    body.angularVelocity = {6, 18, 0};
    root.AddComponent<Ferrox::Destroyer>().destroyDelay = seconds;
}

void BuildScorch(SceneObject& root) {
    AddModel(root, "models/held/Scorch")->SetCastsShadows(false);
    Effects::AddLaserHit(root);
    // The mark lasts as long as the burst that comes with it.
    root.AddComponent<Ferrox::Destroyer>().destroyDelay = Effects::BurstSeconds;
}

void BuildBolt(SceneObject& root) {
    root.SetLayer(GameLayers::Projectile);
    Effects::AddLaserBolt(root);
    Effects::AddTrail(root, BoltTrailColor, 0.3f);
    auto& body = root.AddComponent<RigidBody>();
    // The body and the projectile each have a gravity setting; both are off, so that the bolt is
    // not pulled down.
    body.useGravity = false;
    body.interpolate = true;

    auto& bolt = root.AddComponent<Ferrox::Projectile>();
    bolt.hittableLayers = GameLayers::ShotTargets;
    bolt.gravity = 0;
    bolt.lifeTime = 3;
    bolt.penetrationStrenght = 1; // The first surface stops it.
    bolt.destroyOnImpact = true;
    bolt.useSourceVelocity = false;
    bolt.useAutoScaling = false;
    bolt.defaultDecal = Templates::Get("Weapons/Scorch");
}

/// The right arm alone, holding `model`.
HeldArms AddOneHanded(SceneObject& root, std::string_view model, std::string_view animations, Vec3 offset = {}) {
    const HeldArms arms = AddArms(AddHeldRig(root, OneHandedHip).recoil, animations);
    arms.left.SetActive(false);
    AddPlainCrosshair(root);
    AddModel(arms.rig, model)->GetTransform().SetLocalPosition(offset);
    return arms;
}

/// Has `notice` play a swish.
void Swish(Ferrox::Item& item, Event<>& notice, std::string_view sound) {
    // The handler holds its own player and profile, made once here, so they outlive this call. It
    // is mutable because a captured copy would otherwise be const.
    notice.Add(&item, [player = Ferrox::Audio{.target = item.GetObject()},
                       profile = Ferrox::AudioProfile::Flat(sound, 0.6f)]() mutable { player.PlayOneShot(profile); });
}

void BuildGrenade(SceneObject& root) {
    const HeldArms arms =
        AddOneHanded(root, "models/held/Grenade", "animations/held/Grenade", {-0.012f, 0.035f, 0.02f});
    arms.animator.GetObject().AddComponent<Ferrox::ThrowableEvents>();
    auto& grenade = root.AddComponent<Ferrox::Throwable>();
    grenade.skinnedMeshRenderer = arms.skin;
    // A child of the root and not of the arms, so that their animation does not move the point.
    grenade.throwPoint = root.CreateChild("Throw Point", {0.15f, 0, 0.3f}).GetTransform();
    grenade.ammoProfile = AmmoKindNamed(GrenadeAmmo);
    grenade.throwForceMin = 12;
    grenade.throwForceMax = 26;
    Swish(grenade, grenade.onThrow, "sounds/guns/Swing");
}

void BuildMallet(SceneObject& root) {
    const HeldArms arms = AddOneHanded(root, "models/held/Mallet", "animations/held/Mallet");
    auto& mallet = root.AddComponent<Ferrox::MeleeWeapon>();
    mallet.Name = "Mallet";
    mallet.skinnedMeshRenderer = arms.skin;
    mallet.range = 3;
    mallet.damage = 50;
    mallet.impactForce = 8;
    mallet.decal = Templates::Get("Weapons/Dent");
    // Play enters the state anew without a fade, so an attack in the middle of a swing starts the
    // swing again.
    mallet.onAttack.Add(&mallet, [&animator = arms.animator] { animator.Play("Swing"); });
    Swish(mallet, mallet.onAttack, "sounds/guns/Swing");
}

void BuildDent(SceneObject& root) {
    Effects::AddBulletHit(root);
    root.AddComponent<Ferrox::Destroyer>().destroyDelay = Effects::BurstSeconds;
}

} // namespace

void RegisterWeapons() {
    RegisterWeaponHud();
    Templates::Register("Weapons/Casing", [](SceneObject& root) { BuildCasing(root, "models/held/Casing"); });
    Templates::Register("Weapons/Shell", [](SceneObject& root) { BuildCasing(root, "models/held/Shell"); });
    Templates::Register("Weapons/Scorch", BuildScorch);
    Templates::Register("Weapons/Dent", BuildDent);
    Templates::Register("Weapons/Bolt", BuildBolt);
    Templates::Register("Weapons/Grenade", BuildGrenade);
    Templates::Register("Weapons/Melee", BuildMallet);
    // Guns share the prefix with the fixed templates above, so a gun must not be called Casing,
    // Bolt or the like. The builder captures a copy of the name, because it may run after the
    // loop's reference has gone.
    for (const std::string& name : GunDefinition::Names())
        Templates::Register("Weapons/" + name, [name](SceneObject& root) { BuildGun(root, GunDefinition::Get(name)); });
}

Ferrox::FirearmAttachmentsManager& AddWeaponPickup(SceneObject& object, std::string_view gunName) {
    const GunDefinition& gun = GunDefinition::Get(gunName);
    auto& pickup = object.AddComponent<Ferrox::Pickupable>();
    // The gun's name, ammunition and reserve come from the same definition that the held gun is
    // built from, so the two agree.
    pickup.item = Templates::Get("Weapons/" + gun.name);
    pickup.displayName = gun.preset->Name;
    pickup.ammoProfile = gun.preset->ammoType;
    pickup.ammoAmount = gun.preset->reserve;
    pickup.interactSound = Ferrox::AudioProfile::Flat("sounds/player/Pickup");
    return AddGunManager(object, gun);
}

// Makes new profiles at each call, so that two inventories do not share their counts.
std::vector<Ferrox::AmmoStock> MakeAmmoStocks() {
    using Ferrox::AmmoProfile;
    std::vector stocks{std::make_shared<AmmoProfile>(AmmoProfile{AmmoKindNamed(GrenadeAmmo), StartingGrenades})};
    for (const std::string& name : GunDefinition::Names()) {
        const Ferrox::AmmoKind kind = GunDefinition::Get(name).preset->ammoType;
        // Guns with the same ammoType share one stock: three guns, two of them alike, add two
        // stocks to the grenades'. Only the grenades get an amount here; the others keep
        // AmmoProfile's default.
        if (std::ranges::find(stocks, kind, &AmmoProfile::data) == stocks.end())
            stocks.push_back(std::make_shared<AmmoProfile>(AmmoProfile{kind}));
    }
    return stocks;
}

} // namespace gloomers
