// What there is to shoot at on the range.

#include "content/effects/Effects.h"
#include "content/match/Fittings.h"
#include "content/range/RangeParts.h"
#include "content/weapons/GunDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonNode.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/GameLayers.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/Explosive.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/damage/MovingPlatform.h"
#include "shooter/damage/Ragdoll.h"
#include "shooter/damage/ShootingSheet.h"
#include "shooter/damage/Turret.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmData.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers::RangeParts {
namespace {

using namespace Ferrox;

constexpr float CorpseSeconds = 3.5f;
constexpr int ScrapPieces = 6;

// One hit box of the dummy, which also becomes one limb of its ragdoll.
struct BodyPart {
    // Has to name a joint of the dummy's model, since BuildDummy uses the joint it finds
    // unchecked.
    const char* joint;
    Bone bone;
    // Multiplies the damage of a hit on this part: 20 becomes 50 on the head and 10 on an arm.
    float damageFactor;
    Vec3 size;
    /// How far above its middle it hangs from the chest.
    float pivotHeight;
};

/// The chest comes first: the others hang from it.
constexpr BodyPart BodyParts[] = {{"Chest", Bone::Chest, 1, {0.62f, 0.8f, 0.36f}, 0},
                                  {"Head", Bone::Head, 2.5f, {0.52f, 0.52f, 0.52f}, -0.28f},
                                  {"ArmLeft", Bone::LeftArm, 0.5f, {0.22f, 0.85f, 0.22f}, 0.32f},
                                  {"ArmRight", Bone::RightArm, 0.5f, {0.22f, 0.85f, 0.22f}, 0.32f},
                                  {"LegLeft", Bone::LeftLeg, 0.6f, {0.26f, 0.88f, 0.26f}, 0.42f},
                                  {"LegRight", Bone::RightLeg, 0.6f, {0.26f, 0.88f, 0.26f}, 0.42f}};

// Called first without a chest, which makes the heavy part that has no joint. Later calls pass
// that chest and get lighter parts hanging from it.
RigidBody& AddBodyPart(SceneObject& object, const BodyPart& part, Ref<RigidBody> chest) {
    object.AddComponent<BoxCollider>().size = part.size;
    auto& hitBox = object.AddComponent<HealthGroup>();
    hitBox.bone = part.bone;
    hitBox.damageMultipler = part.damageFactor;
    auto& body = object.AddComponent<RigidBody>();
    body.mass = chest ? 3 : 8;
    // Kinematic bodies follow the animated joints and ignore forces until the ragdoll is enabled.
    body.isKinematic = true;
    body.angularDrag = 1;
    if (chest) {
        auto& joint = object.AddComponent<BallJoint>();
        joint.connectedBody = chest;
        // Measured from the part's own middle. The head turns at 0.28 below it, about its lower
        // edge, and an arm at 0.32 above it, near the shoulder.
        joint.anchor = Axis::Up * part.pivotHeight;
        joint.swingLimit = 70;
    }
    return body;
}

void AddSheet(SceneObject& stand) {
    SceneObject& board = AddModel(stand, "models/range/Sheet")->GetObject();
    board.SetLayer(GameLayers::Monster);
    auto& face = board.AddComponent<BoxCollider>();
    // The face covers 1.0 to 2.6 above the foot of the board, so shots at the legs of the stand
    // miss it.
    face.center = {0, 1.8f, 0};
    face.size = {1.6f, 1.6f, 0.2f};
    board.AddComponent<ShootingSheet>().rotation = {86, 0, 0};
}

void AddMovingSheet(Vec3 position) {
    SceneObject& trolley = PlaceObject("Platform", position, GameLayers::Default);
    AddModel(trolley, "models/range/Trolley");
    // The mount lifts the whole sheet onto the trolley, which puts its face at 1.45 to 3.05.
    AddSheet(trolley.CreateChild("Mount", Axis::Up * 0.45f));
    auto& platform = trolley.AddComponent<MovingPlatform>();
    platform.x = true;
    platform.distance = 9;
    platform.speed = 0.9f;
}

void BuildFireball(SceneObject& root) {
    Effects::AddExplosion(root, 4);
    // The sound starts by itself with each copy of the fireball.
    Fittings::AddSound(root, "hits/Explosion", 160).playOnAwake = true;
}

void BuildScrap(SceneObject& root) {
    for (int i = 0; i < ScrapPieces; ++i) {
        // Spreads the pieces evenly in a ring: six pieces stand 60 degrees apart, so piece 2 is
        // turned by 120.
        const Quat around = Math::Euler(0, 360.0f * static_cast<float>(i) / ScrapPieces, 0);
        SceneObject& piece = root.CreateChild("Scrap", around * Vec3{0, 0.3f, 0.6f});
        piece.SetLayer(GameLayers::Projectile);
        AddModel(piece, "models/range/Scrap");
        piece.AddComponent<BoxCollider>().size = {0.5f, 0.4f, 0.1f};
        // The spin is turned by the same angle as the place, so the pieces tumble alike as seen
        // from the middle. The push outwards is left to the barrel's explosion.
        piece.AddComponent<RigidBody>().angularVelocity = around * Vec3{9, 3, 0};
    }
}

void AddBarrel(Vec3 position) {
    SceneObject& barrel = PlaceObject("Barrel", position, GameLayers::Monster);
    AddModel(barrel, "models/range/Barrel");
    barrel.AddComponent<BoxCollider>().size = {1.3f, 1.8f, 1.3f};
    barrel.AddComponent<RigidBody>().mass = 30;
    auto& explosive = barrel.AddComponent<Explosive>();
    // The barrels are on the Monster layer themselves, so an explosion can reach its neighbours as
    // well as dummies and the player.
    explosive.layerMask = GameLayers::Mask(GameLayers::Monster, GameLayers::Human);
    explosive.damageable = true;
    explosive.radius = 3;
    explosive.effectRadius = 24;
    explosive.damage = 70;
    explosive.audioLowPassFilter = true;
    explosive.lowPassCutoffFrequency = 5000;
    explosive.lowPassSmoothness = 1;
    explosive.explosion = Template("Fireball", BuildFireball);
    explosive.craterDecal = Template("Crater", [](SceneObject& root) { AddModel(root, "models/range/Crater"); });
    explosive.explosionEffect = Template("Debris", BuildScrap);
    explosive.explosionEffectForce = 12;
    explosive.clearDelay = 20;
}

/// The laser, but weak and slow, with bolts that hit the player.
std::shared_ptr<const FirearmData> TurretPreset() {
    // A copy, so that the changes below leave the preset of the player's laser as it is.
    auto preset = std::make_shared<FirearmData>(*GunDefinition::Get("Lazer").preset);
    preset->damage = 9;
    preset->fireRate = 120;
    preset->muzzleVelocity = 35;
    preset->Use_Recoil = false;
    preset->fire = AudioProfile::Flat("sounds/guns/Lazer", 0.3f);
    preset->projectile = Template("Turret Bolt", [](SceneObject& root) {
        Effects::AddLaserBolt(root);
        // Gravity is switched off twice, for the rigid body here and for the projectile below, so
        // the bolt flies straight.
        root.AddComponent<RigidBody>().useGravity = false;
        auto& bolt = root.AddComponent<Projectile>();
        // The Monster layer is missing on purpose: the turret is on it, and its bolts must not hit
        // the turret or the dummies.
        bolt.hittableLayers = GameLayers::Mask(GameLayers::Environment, GameLayers::Human);
        bolt.gravity = 0;
        bolt.destroyOnImpact = true;
    });
    return preset;
}

void AddTurret(Vec3 position) {
    SceneObject& object = PlaceObject("Turret", position, GameLayers::Monster);
    object.GetTransform().SetEulerAngles({0, 180, 0});
    const ModelInstance& model = *AddModel(object, "models/range/Turret");
    object.AddComponent<SphereCollider>().radius = 0.9f;
    object.AddComponent<Actor>().Name = "Turret";

    auto& gun = object.AddComponent<Firearm>();
    gun.ItmType = ItemType::Lazer;
    gun.preset = TurretPreset();
    gun.m_HUD = false;
    // The two joints differ: shots leave from "Muzzle", while the turret component is given "Gun",
    // the part that carries it.
    gun._muzzle = model.Joint("Muzzle")->GetTransform();

    auto& turret = object.AddComponent<Turret>();
    turret.muzzle = model.Joint("Gun")->GetTransform();
    turret.firearm = gun;
}

} // namespace

// The model must be added before the layers are set and the body parts are made, because both work
// on the joints it brings along.
void BuildDummy(SceneObject& root) {
    root.AddComponent<Actor>().Name = "Dummy";
    auto& health = root.AddComponent<HealthSystem>();
    health.type = HealthType::Humanoid;
    root.AddComponent<Animator>(AnimatorController::Load("models/range/Dummy"));
    auto& ragdoll = root.AddComponent<Ragdoll>();
    const ModelInstance& model = *AddModel(root, "models/range/Dummy");
    root.SetLayerRecursively(GameLayers::Monster);

    Ref<RigidBody> chest;
    // The first part in the list fills the empty reference, and the other five are then joined to
    // it.
    for (const BodyPart& part : BodyParts) {
        RigidBody& body = AddBodyPart(*model.Joint(part.joint), part, chest);
        if (!chest)
            chest = body;
    }
    chest->GetObject().AddComponent<BlobShadow>().yieldsToRealShadows = true;

    // The chest is captured by value, since it is a local reference that ends with this function.
    // The two components live on the dummy itself.
    health.OnDeath.Add(&health, [&health, &ragdoll, chest] {
        // Has to come before the force, which a kinematic chest would ignore.
        ragdoll.Enable();
        chest->AddForce(health.deathForce * 3.0f, ForceMode::Impulse);
        health.Respwan();
        // Destroyed with a delay, so the fallen body can be seen for a while after the respawn has
        // been asked for.
        Destroy(health.GetObject(), CorpseSeconds);
    });
}

// Sheets and barrels come as lists, and an empty list adds none. The platform and the turret are
// single positions.
void AddTargets(const JsonNode& layout) {
    for (const Vec3& position : layout["sheets"].AsList<Vec3>())
        AddSheet(PlaceObject("Stand", position, GameLayers::Default));
    AddMovingSheet(layout.Get<Vec3>("platform"));
    for (const Vec3& position : layout["barrels"].AsList<Vec3>())
        AddBarrel(position);
    AddTurret(layout.Get<Vec3>("turret"));
}

} // namespace gloomers::RangeParts
