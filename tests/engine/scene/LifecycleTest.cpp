/*
 * Checks the scene layer through probes that append "name.hook " to one string shared by the
 * fixture, so that a whole order of hooks is compared as plain text. Ticks and steps move the
 * World on, and taking the trace empties it, so that a later expectation covers only what has run
 * since. Actions hung on a probe's hooks let a test look at the World, or change it, from inside a
 * frame or a teardown. Where the order of hooks is not the point, the tests look at which objects
 * are left, at the errors logged and at the positions reached.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using testing::HasSubstr;

class SceneLifecycle : public WorldFixture {
protected:
    // Ends the World while `trace` still exists. Members of this class are destroyed before the
    // base's, and the probes write to the string from their disable and destroy hooks.
    ~SceneLifecycle() override { Quit(); }

    Probe& Add(SceneObject& object) { return object.AddComponent<Probe>(object.Name(), trace); }
    Probe& Add(const char* name) { return Add(SceneObject::Create(name)); }
    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

TEST_F(SceneLifecycle, HooksRunInFrameOrderAndCreationOrder) {
    Add("a");
    Add("b");
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");
    world->Tick(0.02);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");
    // The second call changes nothing, so the trace below holds one focus for each probe.
    world->SetFocused(false);
    world->SetFocused(false);
    world->SetPaused(true);
    Quit();
    // The quit reaches both probes before the first teardown, but disable and destroy come as a
    // pair, one object after the other.
    EXPECT_EQ(TakeTrace(), "a.focus b.focus a.pause b.pause a.quit b.quit a.disable a.destroy b.disable b.destroy ");
}

TEST_F(SceneLifecycle, ATemplateIsWiredWholeBeforeItsHooksAndHiddenPartsWait) {
    std::size_t foundInFirstHook = 0;
    Vec3 positionInFirstHook;
    const Template source("root", [&](SceneObject& root) {
        Add(root).on["create"] = [&] {
            // Three probes are built, and two are found: hidden's object is inactive, while off is
            // only a disabled component on an active object.
            foundInFirstHook = FindObjectsOfType<Probe>().size();
            positionInFirstHook = root.GetTransform().Position();
        };
        Add(root.CreateChild("hidden")).GetObject().SetActive(false);
        Add(root.CreateChild("off")).SetEnabled(false);
        // Still inside the build, where no hook may have run yet.
        EXPECT_EQ(trace, "");
    });

    const SceneObject& copy = source.Instantiate({1, 2, 3}, {});
    // A disabled component is created but not enabled. One on an inactive object gets neither hook
    // until the object is activated, which then runs both at once, without a tick.
    EXPECT_EQ(TakeTrace(), "root.create root.enable off.create ");
    EXPECT_EQ(foundInFirstHook, 2);
    EXPECT_TRUE(Near(positionInFirstHook, {1, 2, 3}));

    copy.GetTransform().Find("hidden")->GetObject().SetActive(true);
    EXPECT_EQ(TakeTrace(), "hidden.create hidden.enable ");
}

TEST_F(SceneLifecycle, ATemplateThatFailsLeavesNothingBehind) {
    const Template broken("root", [&](SceneObject& root) {
        // Built before the throw, so that there is something half made to take back.
        Add(root.CreateChild("child"));
        throw std::runtime_error("broken");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    Step();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(world->Objects().ObjectCount(), 0);
}

TEST_F(SceneLifecycle, DestructionWaitsForTheFrameEndAndSparesAChildMovedAway) {
    Probe& parent = Add("parent");
    const Ref<SceneObject> saved = Add(parent.GetObject().CreateChild("saved")).GetObject();
    const Ref<Probe> lost = Add(parent.GetObject().CreateChild("lost"));
    parent.on["update"] = [&] { Destroy(parent.GetObject()); };
    // The parent's destroy hook runs before its children are torn down, so a child moved out here
    // is no longer part of what goes.
    parent.on["destroy"] = [&] { saved->GetTransform().SetParent(nullptr); };

    Step();

    EXPECT_THAT(trace, testing::EndsWith("lost.late parent.disable parent.destroy lost.disable lost.destroy "));
    EXPECT_TRUE(saved);
    EXPECT_FALSE(lost);
}

TEST_F(SceneLifecycle, AnEmptyReferenceStopsOneHookOnly) {
    // Using the empty reference throws. The error costs a the rest of this hook, but b's update
    // and a's own late update still run.
    Add("a").on["update"] = [] { Ref<Transform>()->SetLocalPosition({}); };
    Add("b");
    Step();
    EXPECT_THAT(trace, HasSubstr("b.update a.late"));
    EXPECT_EQ(log.TakeErrors("OnUpdate of Probe on \"a\": the reference to gloomers::Transform is empty"), 1);
}

TEST_F(SceneLifecycle, LoadsReplaceOrAddAndSpareLastingObjects) {
    Scenes& scenes = Scenes::Current();
    bool sawTeardown = false;
    scenes.Register("first", [&] {
        Add("gone").on["destroy"] = [&] { sawTeardown = world->IsTearingDown(); };
        DontDestroyOnLoad(Add("kept").GetObject());
    });
    scenes.Register("second", [&] { Add("second"); });
    scenes.Register("extra", [&] { Add("extra"); });
    scenes.LoadNow("first");

    // Scenes are also known by their place in the order of registration, from 0, so 1 is "second".
    // The load waits for the frame: "gone" is still found just below.
    scenes.Load(1);
    const auto extra = scenes.LoadAsync("extra", LoadMode::Additive);
    extra->allowSceneActivation = false;
    EXPECT_TRUE(FindObject("gone"));
    Step(5);
    EXPECT_TRUE(sawTeardown && !FindObject("gone") && FindObject("kept") && FindObject("second"));
    EXPECT_FALSE(extra->isDone);

    extra->allowSceneActivation = true;
    // Falls in the same step as the activation of "extra", which then is the active scene. The
    // unknown name after it costs one error and disturbs neither.
    scenes.Unload("second");
    scenes.Load("nowhere");
    Step();
    EXPECT_TRUE(extra->isDone && FindObject("extra") && !FindObject("second"));
    EXPECT_EQ(scenes.ActiveName(), "extra");
    EXPECT_EQ(log.TakeErrors("nowhere"), 1);
}

TEST_F(SceneLifecycle, APoolGrowsReusesAndIgnoresASecondReturn) {
    Pools::Create("Bullets").Add(Template("Rocket", [&](SceneObject& root) { Add(root); }), 1);
    EXPECT_EQ(trace, "");
    Pool& pool = *Pools::Get("Bullets");

    const Ref<SceneObject> first = pool.Spawn("Rocket", {1, 0, 0});
    pool.Despawn(*first);
    // Were the object put back twice, the two spawns below would both give `first`.
    pool.Despawn(*first);

    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pool.Spawn("Rocket"), first);
    const Ref<SceneObject> second = pool.Spawn("Rocket");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Name(), "Rocket");
    EXPECT_FALSE(pool.Spawn("Bomb"));
    EXPECT_EQ(log.TakeErrors("Bomb"), 1);
}

TEST_F(SceneLifecycle, TransformsComposeAndKeepTheirWorldPoseUnderANewParent) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = parent.GetObject().CreateChild("child", {0, 0, 1}).GetTransform();
    EXPECT_TRUE(Near(child.Position(), {0, 0, 1}));
    parent.SetPositionAndRotation({10, 0, 0}, Math::Euler(0, 90, 0));
    parent.SetLocalScale(Vec3{2});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by 10 to (12, 0, 0). The inverse takes (14, 0, 0) back the same way: (2, 0, 0), (0, 0,
    // 2), (0, 0, 1).
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.InverseTransformPoint({14, 0, 0}), {0, 0, 1}));
    // A parent below its own child would close a ring.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    child.SetParent(nullptr);
    // Without a parent the local values are the world's, so they take over the parent's move, turn
    // and scale.
    EXPECT_TRUE(Near(child.LocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), Axis::Right));
    EXPECT_TRUE(Near(child.LocalScale(), Vec3{2}));
}

} // namespace
} // namespace gloomers
