/*
 * Checks when a trigger zone reports what enters, stays in and leaves it. The fixture puts the
 * zone at the origin with a diary on it, and visitors start inside, so the first step already
 * brings an enter event. Events arrive during steps, so changes made between two steps show up at
 * the next.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsTrigger : public PhysicsFixture {
public:
    PhysicsTrigger() { zone.isTrigger = true; }

    static SceneObject& AddVisitor() {
        RigidBody& body = AddBall({});
        body.isKinematic = true;
        return body.GetObject();
    }

    SphereCollider& zone = Add<SphereCollider>("Zone", {});
    ContactDiary& diary = zone.GetObject().AddComponent<ContactDiary>();
};

TEST_F(PhysicsTrigger, BothObjectsHearOfEnteringStayingAndLeaving) {
    SceneObject& visitor = AddVisitor();
    const auto& visitorDiary = visitor.AddComponent<ContactDiary>();
    Step(3);
    // The centres are now 0.8 * √2 = 1.13 m apart, more than the two radii of 0.5 together.
    visitor.GetTransform().SetPosition({0.8f, 0.8f, 0}); // Their bounding boxes still overlap.
    Step();
    EXPECT_THAT(diary.entries, ElementsAre("enter Ball", "exit Ball"));
    EXPECT_THAT(visitorDiary.entries, ElementsAre("enter Zone", "exit Zone"));
    // Of the three steps inside, the first only enters and the other two count as stays. The step
    // that leaves adds none.
    EXPECT_EQ(diary.stays, 2);
}

TEST_F(PhysicsTrigger, NeedsABodyOrAControllerOnOneSide) {
    AddBox({}, Vec3{1});
    Step();
    EXPECT_THAT(diary.entries, IsEmpty());

    Add<CharacterController>("Player", {});
    Step();
    EXPECT_THAT(diary.entries, ElementsAre("enter Player"));

    zone.GetObject().AddComponent<RigidBody>().isKinematic = true;
    // A collider on a child belongs to the zone's own body, so it must not be reported, while the
    // separate box now is.
    zone.GetObject().CreateChild("Own part").AddComponent<BoxCollider>();
    Step();
    EXPECT_THAT(diary.entries, ElementsAre("enter Player", "enter Box"));
}

TEST_F(PhysicsTrigger, LayersThatIgnoreEachOtherStaySilent) {
    Physics::IgnoreLayerCollision(9, Layers::Default);
    AddVisitor().SetLayer(9);
    Step();
    EXPECT_THAT(diary.entries, IsEmpty());
    Physics::IgnoreLayerCollision(Layers::Default, 9, false);
    Step();
    EXPECT_THAT(diary.entries, ElementsAre("enter Ball"));
}

TEST_F(PhysicsTrigger, AReusedObjectEntersAfreshAndADestroyedOneGoesQuietly) {
    SceneObject& visitor = AddVisitor();
    Step();
    // No step runs between these two calls, yet the visitor must still exit and enter again.
    visitor.SetActive(false);
    visitor.SetActive(true);
    Step();
    Destroy(visitor);
    Step(2);
    EXPECT_THAT(diary.entries, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
}

TEST_F(PhysicsTrigger, APickupThatHidesItselfIsTakenOnce) {
    struct Taker : Component {
        int taken = 0;
        void OnTriggerEnter(Collider& other) override {
            ++taken;
            other.GetObject().SetActive(false);
        }
    };
    const auto& first = AddVisitor().AddComponent<Taker>();
    const auto& second = AddVisitor().AddComponent<Taker>();
    // Both visitors are inside on the same step. Once the first has switched the zone off, the
    // second must not hear of it, even within that step.
    Step(2);
    EXPECT_EQ(first.taken, 1);
    EXPECT_EQ(second.taken, 0);
}

} // namespace
} // namespace gloomers
