/*
 * Checks how clips and modifiers on child objects add up to the movement of one prop. The fixture
 * puts a ProceduralAnimator on the prop, the tests add clips below it, and running the world
 * carries triggers, progress and modifiers through to the prop's local transform. Results are read
 * there as an offset from the rest position, or from a string that event handlers append letters
 * to.
 */
#include "shooter/animation/ProceduralAnimation.h"

#include "engine/scene/SceneObject.h"
#include "shooter/animation/Modifiers.h"
#include "shooter/animation/ProceduralAnimator.h"
#include "support/WorldFixture.h"

namespace gloomers::Ferrox::Animation {
namespace {

class ShooterProcedural : public WorldFixture {
protected:
    // The modifiers manager shares the clip's object, so tests add modifiers through GetObject()
    // of the returned clip. The name is moved last because CreateChild still needs it.
    ProceduralAnimation& AddClip(std::string name, Vec3 position = {}) {
        SceneObject& object = prop.CreateChild(name);
        object.AddComponent<ProceduralAnimationModifiersManager>();
        auto& clip = object.AddComponent<ProceduralAnimation>();
        clip.Name = std::move(name);
        clip.position = position;
        return clip;
    }

    // Handlers of several events append to the same string, so it also shows their order across
    // events.
    void Record(Event<>& event, char letter) {
        event.Add([this, letter] { heard += letter; });
    }

    Vec3 Offset() const { return prop.GetTransform().LocalPosition() - home; }

    const Vec3 home{0, 5, 0};
    // Initialised in this order because the prop needs home and the animator needs the prop.
    SceneObject& prop = SceneObject::Create("Stand").CreateChild("Prop", home);
    ProceduralAnimator& animator = prop.AddComponent<ProceduralAnimator>();
    std::string heard;
};

TEST_F(ShooterProcedural, TheAnimatorSumsAndWeighsItsClips) {
    AddClip("Slide", {4, 0, 0}).GetObject().AddComponent<ProceduralAnimationTrigger>();
    auto& tilt = AddClip("Tilt", {0, 0, 8});
    tilt.rotation = {0, 80, 0};
    animator.weight = 0.5f;
    animator.positionWeight = 0.5f;
    animator.GetClip("Tilt")->SetTrigger(true);
    RunFor(2);
    // Both weights scale the position: 4 * 0.5 * 0.5 = 1 and 8 * 0.5 * 0.5 = 2. The rotation takes
    // only the general weight: 80 * 0.5 = 40.
    EXPECT_TRUE(Near(Offset(), {1, 0, 2}));
    EXPECT_NEAR(prop.GetTransform().LocalEulerAngles().y, 40, 0.01f);
    EXPECT_FALSE(animator.GetClip("Nothing"));
}

TEST_F(ShooterProcedural, EventsFollowTheTriggerAndTheProgress) {
    auto& clip = AddClip("Clip");
    Record(clip.events.onEnter, '<');
    Record(clip.events.onExit, '>');
    using enum CustomProceduralAnimationEventType;
    for (const auto& [type, letter] : {std::pair(BackAndForth, '='), {BackOnly, 'b'}, {ForthOnly, 'f'}}) {
        clip.customEvents.emplace_back().type = type;
        Record(clip.customEvents.back().onLocate, letter);
    }
    for (const bool triggered : {true, false}) {
        clip.SetTrigger(triggered);
        RunFor(1);
    }
    EXPECT_EQ(heard, "<=f>=b");
}

TEST_F(ShooterProcedural, ConnectionsBlockAndCopy) {
    auto& leader = AddClip("Leader");
    auto& shy = AddClip("Shy");
    auto& twin = AddClip("Twin");
    auto& follower = AddClip("Follower");
    // The null entry comes first to check that it is passed over and the Avoid entry after it
    // still counts.
    shy.connections = {{ConnectionType::SyncAll, nullptr}, {ConnectionType::Avoid, leader}};
    twin.connections = {{ConnectionType::SyncAll, leader}};
    // Leader moves while Shy is held at 0, so the follower's progress tells which of its two
    // connections won.
    follower.connections = {{ConnectionType::SyncProgress, leader}, {ConnectionType::SyncProgress, shy}};
    Record(shy.events.onStay, 's');

    twin.SetTrigger(true);
    Step();
    EXPECT_TRUE(log.Contains("Can't trigger Twin due to synced connection with Leader"));
    EXPECT_FALSE(twin.IsTriggered);

    leader.SetTrigger(true);
    shy.SetTrigger(true);
    Step(10);
    EXPECT_GT(leader.progress, 0.5f);
    EXPECT_EQ(twin.progress, leader.progress);
    EXPECT_EQ(shy.progress, 0);
    EXPECT_EQ(follower.progress, 0) << "the later connection wins";
    EXPECT_EQ(heard, "");
}

TEST_F(ShooterProcedural, AKickKeepsToItsRateAndDiesAway) {
    auto& kick = AddClip("Recoil").GetObject().AddComponent<KickModifier>();
    kick.triggerRate = 2;
    Record(kick.onTrigger, 'k');
    for (int frame = 0; frame < 35; ++frame) {
        Step();
        kick.Trigger();
    }
    EXPECT_EQ(heard, "kk");
    EXPECT_LT(Offset().z, -0.1f);
    RunFor(2);
    EXPECT_TRUE(Near(Offset(), {}));
}

TEST_F(ShooterProcedural, ASpringWaitsForItsTriggerAndAWaveFadesAsItsClipPlays) {
    auto& clip = AddClip("Idle");
    auto& spring = clip.GetObject().AddComponent<SpringModifier>();
    spring.position.value = {1, 0, 0};
    clip.GetObject().AddComponent<WaveModifier>().position.amount = {0, 1, 0};
    Step(20);
    // The x part is still 0: the spring has its value but has not been triggered.
    EXPECT_TRUE(Near(Offset(), {0, 1, 0}, 0.02f)) << "a quarter of the wave's period";
    spring.Trigger();
    Step(10);
    EXPECT_GT(Offset().x, 0.8f);
    clip.SetTrigger(true);
    RunFor(5);
    EXPECT_TRUE(Near(Offset(), {}));
}

TEST_F(ShooterProcedural, AnOffsetAlwaysShowsWhileTheRestPoseGivesWayToTheTarget) {
    auto& clip = AddClip("Pose");
    auto& offsets = clip.GetObject().AddComponent<OffsetModifier>();
    offsets.m_positionOffset = {1, 0, 0};
    offsets.m_defaultPosition = {0, 2, 0};
    offsets.m_targetPosition = {0, 0, 3};
    Step(3);
    // The constant offset adds to the rest pose, {1, 0, 0} + {0, 2, 0}. Once the clip has played,
    // the target stands in for the rest pose: {1, 0, 0} + {0, 0, 3}.
    EXPECT_TRUE(Near(Offset(), {1, 2, 0}));
    clip.SetTrigger(true);
    RunFor(2);
    EXPECT_TRUE(Near(Offset(), {1, 0, 3}));
}

} // namespace
} // namespace gloomers::Ferrox::Animation
