/*
 * Builds the chain of nested objects through which a held item moves, and the arms at its inner
 * end. AddHeldRig makes each layer a child of the one before, so that their movements add up, and
 * gives all but the recoil layer to FPSMotion. Callers then pass the recoil object to AddArms as
 * the parent.
 */
#include "content/weapons/HeldRig.h"

#include "content/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/SceneObject.h"
#include "shooter/input/ItemInput.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/weapons/FPSMotion.h"

namespace gloomers {
namespace {

// Must run after `holder` is assigned, because the last lines write through it.
void Tune(Ferrox::FPSMotion& motion) {
    motion.Use_Movement = motion.Use_Jumping = motion.Use_Sway = motion.Use_Holding = motion.Use_LowerdPos = true;
    motion.sprintPos = {-0.03f, -0.03f, -0.02f};
    motion.sprintRot = {10, -24, 18};
    motion.tacticalSprintPos = {0.03f, 0.02f, -0.02f};
    motion.swayPositionAmount = -0.45f;
    motion.swayRotationAmount = -1.1f;
    motion.swayPositonAimAmount = -0.05f;
    motion.swayRotationAimAmount = -0.15f;
    motion.holdingRoughness = 0.8f;
    // About twenty of these shakes add up at any time.
    motion.idleMagnitude = 0.2f;
    motion.movingMagnitude = 1.4f;
    motion.inAirMagnitude = 0.8f;
    motion.aimingMagnitude = 0.03f;
    motion.inAirAimMagnitude = 0.08f;
    motion.holder->position = {0.02f, 0.02f, 0.01f};
    motion.holder->rotation = {1.6f, 1.6f, 2.5f};
}

} // namespace

// The animator sits on "Model", one level above "Rig", which its clips move by name. Any model
// passed in needs the joints ArmL and ArmR and a renderer called skin.
HeldArms AddArms(SceneObject& parent, std::string_view animations, std::string_view model) {
    SceneObject& animated = parent.CreateChild("Model");
    SceneObject& rig = animated.CreateChild("Rig");
    ModelInstance& arms = *AddModel(rig, model);
    auto& animator = animated.AddComponent<Animator>(AnimatorController::Load(animations));
    return {animator, rig, arms, *arms.Joint("ArmL"), *arms.Joint("ArmR"), *arms.FindRenderer("skin")};
}

HeldRig AddHeldRig(SceneObject& root, Vec3 hipPosition, Vec3 hipRotation) {
    // The input comes first, so that every other component of the item reads this frame's.
    root.AddComponent<Ferrox::ItemInput>();
    auto& motion = root.AddComponent<Ferrox::FPSMotion>();

    SceneObject* innermost = &root;
    // Each call goes one level deeper, so the order of the calls below is the order of nesting.
    // Moving a call changes which layers carry it along.
    const auto nest = [&innermost](std::string name) -> Transform& {
        innermost = &innermost->CreateChild(std::move(name));
        return innermost->GetTransform();
    };
    motion.aimTranform = nest("Aim");
    motion.aimTranform->SetLocalPosition(hipPosition);
    motion.aimTranform->SetLocalEulerAngles(hipRotation);
    // Only the aim layer widens the view again after a gun was put away aimed, so what has no sights aims where it is.
    motion.Use_AimDownSight = true;
    motion.aimOffcet = hipPosition;
    motion.aimRotation = hipRotation;
    motion.aimFieldOfView = PlayerFieldOfView;
    motion.sprintTransform = nest("Sprint");
    motion.lowerdPosTransform = nest("Lowered");
    motion.swayTransform = nest("Sway");
    motion.JumpBobTranform = nest("JumpKick");
    motion.holder = nest("Holding").GetObject().AddComponent<Ferrox::CameraShaker>();
    Tune(motion);
    // Recoil is nested last, so a kick acts within the pose that all the other layers have
    // produced.
    return {motion, motion.aimTranform->GetObject(), nest("Recoil").GetObject()};
}

} // namespace gloomers
