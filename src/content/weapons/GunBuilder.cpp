/*
 * Assembles the objects of one held item from its GunDefinition. BuildGun adds the motion layers
 * and passes them to FurnishEmptyHand or FurnishGun, which hang the arms and what they hold under
 * the recoil layer, the innermost one. The launch point hangs from the root instead and must exist
 * before the effects, because tracers copy its rotation. AddGunManager works without a rig, so it
 * can serve objects that nobody holds.
 */
#include "content/weapons/GunBuilder.h"

#include "content/weapons/GunDefinition.h"
#include "content/weapons/HeldRig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/GameLayers.h"
#include "match/data/Catalogues.h"
#include "shooter/util/CopyTransform.h"
#include "shooter/util/Destroyer.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/WeaponEvents.h"
#include "shooter/weapons/attachments/Attachment.h"

#include <algorithm>

namespace gloomers {
namespace {

using Ferrox::AttachmentSlots;

/// Metres ahead at which shots from the hip cross the line of sight.
constexpr float ZeroingDistance = 30;
// Measured from the item's root, so this can does not follow the motion layers. GasCanBetweenFists
// is measured from the arms' rig and moves with them.
constexpr Vec3 GasCanBesideGun{-0.3f, -0.17f, 0.6f};
constexpr Vec3 GasCanBetweenFists{0, 0.09f, 0.03f};
constexpr float GasCanScale = 1.2f;
constexpr Vec3 CrowbarTurn{12, -55, -34};
/// Metres from the eye. A nearer wall keeps the gun at the hip.
constexpr float RoomToAim = 0.7f;
constexpr std::string_view MagazineJoint = "Magazine";
constexpr Vec3 SpentMagazineSize{0.04f, 0.14f, 0.07f};
constexpr Vec3 SpentMagazineSpin{2, 1, 5};
constexpr float SpentMagazineSeconds = 6;

// Relies on the order of ItemType: a kind with a value below Bazooka's counts as hitscan, and of
// the rest only Gatling does. Keep this in mind when adding a kind, since it decides whether a
// tracer is shown.
bool IsHitscan(ItemType kind) {
    return kind < ItemType::Bazooka || kind == ItemType::Gatling;
}

// Position and angles are local to `parent`. The object stays inactive until something activates
// it; callers hand it to the manager for that.
SceneObject& AddHidden(SceneObject& parent, std::string_view model, Vec3 position = {}, Vec3 angles = {}) {
    SceneObject& object = AddModel(parent, model)->GetObject();
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(angles);
    object.SetActive(false);
    return object;
}

/// The flash, and for a hitscan gun a streak that flies as `launchPoint` points.
std::vector<Ref<ParticleSystem>> AddShotEffects(SceneObject& muzzle, const GunDefinition& gun,
                                                Effects::MuzzleFlash flash, Transform& launchPoint) {
    std::vector effects{Effects::AddMuzzleFlash(muzzle, flash)};
    // Runs while the flash is the only entry, so the tracer added below keeps its own size. A
    // flashScale of 2 doubles both ends of the size range, and 1 changes nothing.
    for (const Ref<ParticleSystem>& part : effects.front()->GetComponentsInChildren<ParticleSystem>()) {
        part->settings.size.min *= gun.view.flashScale;
        part->settings.size.max *= gun.view.flashScale;
    }
    if (IsHitscan(gun.kind)) {
        // The muzzle joint turns with the swaying gun, but shots do not. This child stays at the
        // muzzle and takes only its rotation from the launch point, so the streak runs parallel to
        // the shot.
        auto& steady = muzzle.CreateChild("Steady").AddComponent<Ferrox::CopyTransform>();
        steady.target = launchPoint;
        steady.rotation = true;
        effects.push_back(Effects::AddTracer(steady.GetObject()));
    }
    return effects;
}

/// Returns the attachment's model.
ModelInstance& AddAttachment(const ModelInstance& gunModel, const GunDefinition& gun, const AttachmentDefinition& part,
                             Transform& launchPoint) {
    // A joint that is named must exist in the gun's model, because the result is dereferenced.
    SceneObject& mount = part.joint.empty() ? gunModel.GetObject() : *gunModel.Joint(part.joint);
    SceneObject& object = mount.CreateChild(part.name, part.offset);
    ModelInstance& model = *AddModel(object, part.model);
    object.AddComponent<Ferrox::Attachment>().Name = part.name;
    auto& behavior = object.AddComponent<Ferrox::AttachementBehavior>();
    // Each entry pairs a pointer to a member with its value. Members that the file left out keep
    // the defaults of AttachementBehavior.
    for (const auto& [field, percent] : part.percentages)
        behavior.*field = percent;

    // The slot is a pointer to a member of AttachmentSlots. Here it tells the kinds apart; in
    // AddGunManager the same pointer says which member receives the name.
    if (part.slot == &AttachmentSlots::sight) {
        object.AddComponent<Ferrox::AttachmentSight>().presets = {{.fieldOfView = gun.view.aimFieldOfView}};
    } else if (part.slot == &AttachmentSlots::muzzle) {
        auto& muzzle = object.AddComponent<Ferrox::AttachmentMuzzle>();
        muzzle.fireSFX = part.fireSFX;
        // A muzzle attachment gets the Suppressed flash whatever the gun's view asks for, at the
        // joint of its own model. The launch point remains the gun's.
        muzzle.muzzleEffects =
            AddShotEffects(*model.Joint("Muzzle"), gun, Effects::MuzzleFlash::Suppressed, launchPoint);
    } else if (part.slot == &AttachmentSlots::magazine) {
        object.AddComponent<Ferrox::AttachmentMagazine>().capacity = part.capacity;
    } else {
        object.AddComponent<Ferrox::AttachmentStock>();
    }
    return model;
}

/// Where a joint of the model lies from the grip.
Vec3 FromGrip(const HeldArms& arms, const SceneObject& joint) {
    // Goes through world space, so the joint may lie at any depth below the rig.
    return arms.rig.GetTransform().InverseTransformPoint(joint.GetTransform().Position());
}

/// Shots that fly start on the barrel's line but beside the body, never beyond a wall that the barrel reaches into,
/// and leave straight, however the gun sways.
Transform& AddLaunchPoint(SceneObject& root, const HeldRig& held, Vec3 muzzleFromGrip) {
    auto& follower = root.CreateChild("Launch Point").AddComponent<Ferrox::CopyTransform>();
    // The breech takes x and y from the muzzle and 0 for z: a muzzle at (0, 0.05, 0.6) gives (0,
    // 0.05, 0). As a child of the aim layer it follows aiming, but not the layers further in.
    follower.target = held.aim.CreateChild("Breech", {muzzleFromGrip.x, muzzleFromGrip.y, 0}).GetTransform();
    follower.position = true;
    // Copied at once, because the rotation below is worked out from this position.
    follower.Copy();
    Transform& point = follower.GetTransform();
    // Worked out once, for the hip position. From (0.19, -0.16, 0.36) the direction is (-0.19,
    // 0.16, 29.64), which meets the line of sight 30 metres ahead of the root.
    point.SetLocalRotation(Math::LookRotation(Axis::Forward * ZeroingDistance - point.LocalPosition()));
    return point;
}

// Sets what guns and the empty hand have in common. The muzzle, the bullets' origin and the
// ejection port are left to FurnishGun, since fists have none.
Ferrox::Firearm& AddFirearm(SceneObject& root, const GunDefinition& gun, const HeldRig& held, const HeldArms& arms) {
    auto& firearm = root.AddComponent<Ferrox::Firearm>();
    firearm.ItmType = gun.kind;
    firearm.preset = gun.preset;
    firearm.hitLayerMask = GameLayers::ShotTargets;
    firearm.RecoilTranform = held.recoil.GetTransform();
    firearm.skinnedMeshRenderer = arms.skin;
    return firearm;
}

// Overwrites the aim pose that AddHeldRig chose for things without sights, so it must run after
// it.
void SetUpAiming(Ferrox::FPSMotion& motion, const GunView& view, Vec3 sightFromGrip) {
    motion.Use_Sprinting = true;
    // Places the grip so that the sight ends up straight ahead of the eye. With a relief of 0.24
    // and a sight at (0, 0.08, 0.1) the offset is (0, -0.08, 0.14), and adding the sight gives (0,
    // 0, 0.24).
    motion.aimOffcet = Axis::Forward * view.eyeRelief - sightFromGrip;
    motion.aimRotation = Vec3{0};
    motion.aimFieldOfView = view.aimFieldOfView;
    motion.aimSpeed = view.aimSpeed;
    motion.aimedReload = false;

    motion.Use_ObstacleAvoidnace = true;
    motion.obstacleAvoidnaceTransform = motion.GetTransform();
    motion.obstacleAvoidnaceRange = RoomToAim;
    motion.obstacleAvoidnaceLayermask = GameLayers::Mask(GameLayers::Environment);
}

/// A loose copy of the gun's joint "Magazine".
void BuildSpentMagazine(SceneObject& root, const Model& gun) {
    // Not compared with the end, because AddClipEvents makes this template only for a model in
    // which it has found the joint.
    const auto joint = std::ranges::find(gun.joints, MagazineJoint, &Model::Joint::name);
    for (const Model::Part& part : joint->parts) {
        auto& renderer = root.AddComponent<MeshRenderer>();
        renderer.SetMesh(part.mesh, part.farMesh, part.bounds);
        *renderer.material = gun.slots[part.slot].material;
    }
    root.SetLayer(GameLayers::Projectile);
    auto& box = root.AddComponent<BoxCollider>();
    box.size = SpentMagazineSize;
    // The joint's origin is at the top of the magazine's box: with a height of 0.14 the centre
    // lies 0.07 below it.
    box.center = Axis::Down * (SpentMagazineSize.y / 2);
    auto& body = root.AddComponent<RigidBody>();
    body.interpolate = true;
    body.angularVelocity = SpentMagazineSpin;
    root.AddComponent<Ferrox::Destroyer>().destroyDelay = SpentMagazineSeconds;
}

/// A gun that fires cartridges from a magazine drops the empty one as it is reloaded.
void AddClipEvents(const HeldArms& arms, const GunDefinition& gun, const ModelInstance& model) {
    // Added to every gun. Without a magazine joint, or without a casing in the preset, the throw
    // point and Mag are left unset.
    auto& events = arms.animator.GetObject().AddComponent<Ferrox::WeaponEvents>();
    if (const auto magazine = model.FindJoint(MagazineJoint); magazine && gun.preset->casing) {
        events.magThrowPoint = magazine->GetTransform();
        // The builder can run after this function has returned, so it holds the loaded Model
        // itself and no reference to `model`.
        events.Mag = Template("Spent Magazine", [look = Model::Load(model.Path())](SceneObject& root) {
            BuildSpentMagazine(root, *look);
        });
    }
}

void FurnishEmptyHand(SceneObject& root, const GunDefinition& gun, const HeldRig& held) {
    const HeldArms arms = AddArms(held.recoil, gun.view.animations, "models/held/Fists");
    held.motion.lowerdRot = Vec3{0};
    // CommonPreset supplies a HUD template by default, so the HUD is turned off on the firearm
    // itself.
    AddFirearm(root, gun, held, arms).m_HUD = false;
    auto& manager = AddGunManager(root, gun);
    // The crowbar follows the right arm alone, while the can hangs on the rig that carries both
    // arms.
    manager.Crowbar = AddHidden(arms.right, "models/held/Crowbar", {}, CrowbarTurn);
    manager.GasTank = AddHidden(arms.rig, "models/held/GasCan", GasCanBetweenFists, {0, 80, 0});
    manager.GasTank->GetTransform().SetLocalScale(Vec3{GasCanScale});
}

// The model has to provide the joints Support, Muzzle, Sight and Eject, and for a Gatling also
// Barrel. Attachments come before aiming, because one of them may replace the sight that aiming is
// worked out from.
void FurnishGun(SceneObject& root, const GunDefinition& gun, const HeldRig& held) {
    const HeldArms arms = AddArms(held.recoil, gun.view.animations);
    const ModelInstance& model = *AddModel(arms.rig, "models/guns/" + gun.name);
    arms.left.GetTransform().SetLocalPosition(FromGrip(arms, *model.Joint("Support")));
    arms.left.GetTransform().SetLocalEulerAngles(gun.view.supportRotation);
    AddClipEvents(arms, gun, model);
    SceneObject& muzzle = *model.Joint("Muzzle");
    Transform& launchPoint = AddLaunchPoint(root, held, FromGrip(arms, muzzle));
    AddShotEffects(muzzle, gun, gun.view.muzzleFlash, launchPoint);

    // Before the firearm, so that a larger magazine is in place when it first counts its rounds.
    Ref<SceneObject> sight = model.Joint("Sight");
    // Each attachment is added, whether or not it has a joint "Sight". If several have one, the
    // last in the file's order wins; if none has, the gun's own remains.
    for (const AttachmentDefinition& part : gun.attachments)
        if (const auto ownSight = AddAttachment(model, gun, part, launchPoint).FindJoint("Sight"))
            sight = ownSight;

    SetUpAiming(held.motion, gun.view, FromGrip(arms, *sight));

    auto& firearm = AddFirearm(root, gun, held, arms);
    firearm.casingEjectionPort = model.Joint("Eject")->GetTransform();
    firearm._muzzle = launchPoint;
    // Only a Gatling spawns its bullets at the barrel joint, which sways with the model. The
    // others use the steady launch point.
    firearm.spawnBullet = gun.kind == ItemType::Gatling ? Ref(model.Joint("Barrel")->GetTransform()) : firearm._muzzle;
    AddGunManager(root, gun).GasTank = AddHidden(root, "models/held/GasCan", GasCanBesideGun, {0, 50, 0});
}

} // namespace

void BuildGun(SceneObject& root, const GunDefinition& gun) {
    const HeldRig held = AddHeldRig(root, gun.view.position, gun.view.rotation);
    if (gun.kind == ItemType::Hand)
        FurnishEmptyHand(root, gun, held);
    else
        FurnishGun(root, gun, held);
}

Ferrox::FirearmAttachmentsManager& AddGunManager(SceneObject& object, const GunDefinition& gun) {
    auto& manager = object.AddComponent<Ferrox::FirearmAttachmentsManager>();
    manager.ItemType = gun.kind;
    manager.GenWeapon = gun.hold;
    manager.Weapon_Main_Type = gun.family;
    // If two attachments share a slot, the later name replaces the earlier one.
    for (const AttachmentDefinition& part : gun.attachments)
        manager.*part.slot = part.name;

    // Stays -1 when the catalogue has no entry of the gun's name, and DamageDefault is then not
    // touched. The loop does not stop at a match, so the last of several would count.
    manager.weaponId = -1;
    for (const GunData* entry : Catalogues::Get().guns.GunsDataList) {
        if (entry->Name == gun.name) {
            manager.weaponId = entry->Id;
            manager.DamageDefault = static_cast<float>(entry->Damage);
        }
    }
    return manager;
}

} // namespace gloomers
