/*
 * Runs the scene props frame by frame and checks what they do to transforms, materials, labels and
 * health. Props that need a player or bots are tested in a started match, the others on a single
 * object in a bare world. Components are configured first and then stepped, because their effect
 * is read only after frames have run. Expected values follow from the frame time and the number of
 * steps, so changing either means working them out again.
 */
#include "content/match/MatchTemplates.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "match/props/CameraRotationTouch.h"
#include "match/props/FPS_Log.h"
#include "match/props/GunSpawner.h"
#include "match/props/InCamDetector.h"
#include "match/props/LookAtTarget.h"
#include "match/props/PickUpRotate.h"
#include "match/props/ShadowController.h"
#include "match/props/TriggerPlayer.h"
#include "match/props/VelkoStudioAnimateTexture.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/weapons/Firearm.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

class Props : public WorldFixture {
public:
    // The base fixture is constructed before this member, so its setup has run by the time the
    // object is created.
    SceneObject& object = SceneObject::Create("Prop");
};

using PropsInMatch = MatchFixture;

TEST_F(PropsInMatch, AHurtingTriggerBitesHumansOnceForEachEntryAndSparesMonsters) {
    arena.monsters = 1;
    StartArena(GameMod::Normal);
    SkipOpening();
    HoldBots();
    SceneObject& pit = SceneObject::Create("Pit");
    pit.GetTransform().SetPosition({20, 0, 0});
    auto& zone = pit.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    // Centred on x = 20 and 20 wide, the zone covers x from 10 to 30. The gloomer at 28 stays
    // inside throughout.
    zone.size = {20, 1, 4};
    pit.AddComponent<TriggerPlayer>();

    Put(*Gloomers().front(), {28, 0, 0});
    // In, out and in again makes two entries. Half a second inside each time must not add further
    // bites, which leaves 80.
    for (const float x : {12.0f, 0.0f, 12.0f}) {
        Put(Player(), {x, 0, 0});
        RunFor(0.5);
    }
    EXPECT_EQ(Player().currentHealth, 80);
    EXPECT_EQ(Gloomers().front()->currentHealth, 100);
}

TEST_F(PropsInMatch, TakenGunsComeBackEveryTwoMinutesAndOthersAreLeftAlone) {
    StartArena(GameMod::Normal);
    SkipOpening();
    HoldBots();
    SceneObject& holder = SceneObject::Create("Spawner");
    auto& spawner = holder.AddComponent<GunSpawner>();
    const Vec3 inReach =
        Math::Flat(Player().GetTransform().Position()) + Axis::Forward * 1.2f + Axis::Up * PickupHeight;
    const std::pair<std::string, Vec3> points[] = {{"Rifle_1_AKM", inReach}, {"SMG_1_MP5", {30, PickupHeight, 30}}};
    // Guns and points are parallel lists: the same index gives a gun, its place and its slot in
    // pickableGun.
    for (const auto& [gun, at] : points) {
        spawner.guns.push_back(GunPickup(gun));
        spawner.gunsTransform.emplace_back(holder.CreateChild("Point", at).GetTransform());
    }
    RunFor(0.5);
    const Ref<SceneObject> taken = spawner.pickableGun.at(0);
    const Ref<SceneObject> untouched = spawner.pickableGun.at(1);
    ASSERT_FALSE(taken->IsActiveSelf()) << "the player takes the gun in reach";
    EXPECT_EQ(Player().playerInvent->items.back().As<Ferrox::Firearm>()->ItmType, ItemType::Rifle_1_AKM);
    // Moves the player away from both points, or the returning gun could be picked up again before
    // it is checked.
    Put(Player(), {-30, 0, -30});

    frameTime = 0.25;
    // Brings the time since the spawner was added to 118.5 seconds, just short of two minutes; the
    // next run takes it to 120.5.
    RunFor(118);
    EXPECT_FALSE(spawner.pickableGun.at(0)->IsActiveSelf());
    RunFor(2);
    // Read from the slot again, since the spawner may have put a different object there than the
    // one held in "taken".
    const Ref<SceneObject> again = spawner.pickableGun.at(0);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_EQ(again->Name(), "Rifle_1_AKM");
    EXPECT_TRUE(Near(again->GetTransform().Position(), inReach));
    EXPECT_EQ(spawner.pickableGun.at(1), untouched);
    EXPECT_TRUE(untouched->IsActiveSelf());
}

TEST_F(Props, TurnersTurnAboutTheirOwnAxisAndWatchersFaceTheirTarget) {
    auto& turner = object.AddComponent<PickUpRotate>();
    turner.item = object.CreateChild("Wheel", {5, 0, 0}).GetTransform();
    // Tilted by 90 degrees about z, the wheel's own up axis points along negative x. A quarter
    // turn about it brings forward to world up, whereas a turn about the world's up axis would
    // bring it to the right.
    turner.item->SetEulerAngles({0, 0, 90});
    turner.rotateSpeed = 90;
    SceneObject& watcher = SceneObject::Create("Watcher");
    watcher.AddComponent<LookAtTarget>().target = turner.item;
    Step(60);
    EXPECT_TRUE(Near(turner.item->Forward(), Axis::Up, 0.01f));
    EXPECT_TRUE(Near(watcher.GetTransform().Forward(), Axis::Right));
}

TEST_F(Props, TheTurntableFollowsOneFingerOnly) {
    object.AddComponent<CameraRotationTouch>();
    // Steps after every event, so that each phase is seen in a frame of its own.
    const auto touch = [&](int finger, TouchPhase phase, float x) {
        Input::Current().FeedTouch(finger, phase, {x, 100});
        Step();
    };
    touch(0, TouchPhase::Began, 500);
    touch(0, TouchPhase::Moved, 400);
    touch(0, TouchPhase::Moved, 200);
    touch(1, TouchPhase::Began, 900);
    // Finger 0 moves another 200 while finger 1 is down, and this must add nothing to the 30
    // degrees reached before.
    touch(0, TouchPhase::Moved, 0);
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 30, 0.01f);
}

TEST_F(Props, ABoxIsInViewWhileAnyOfItCrossesTheFrustum) {
    auto& detector = object.AddComponent<InCamDetector>();
    detector.PlCam = SceneObject::Create("Camera").AddComponent<Camera>();
    auto& box = object.AddComponent<BoxCollider>();
    box.size = Vec3{4};
    detector.objectCollider = box;
    // The box reaches 2 to each side of its centre. At height 7 it spans 5 to 9 and still counts
    // as seen; at height 12 it spans 10 to 14 and does not.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 10}, true}, {{0, 7, 10}, true}, {{0, 12, 10}, false}, {{0, 0, -10}, false}};
    for (const auto& [place, isInView] : cases) {
        object.GetTransform().SetPosition(place);
        Step();
        EXPECT_EQ(detector.FrontOfCam, isInView) << place.y << ", " << place.z;
    }
}

TEST_F(Props, TheFrameRateLabelIsRewrittenOnceASecond) {
    auto& label = object.AddComponent<Text>();
    object.AddComponent<FPS_Log>()._fpsText = label;
    frameTime = 1.0 / 32;
    Step();
    frameTime = 1.0 / 16;
    // The label still shows the rate of the first frame after 0.8 seconds, and takes the new one
    // once a full second has passed.
    RunFor(0.8);
    EXPECT_EQ(label.text, "FPS: 32");
    RunFor(0.4);
    EXPECT_EQ(label.text, "FPS: 16");
}

TEST_F(Props, ASpriteShadowCopiesItsSpriteAndKeepsItsOffset) {
    object.AddComponent<SpriteRenderer>().sprite = Sprite("sprites/gloomers/0");
    auto& controller = object.AddComponent<ShadowController>();
    Step();
    // Set after the first frame, so the shadow must follow a changed offset and not just the one
    // it started with.
    controller.offset = {1, -1, 0};
    Step();
    const auto& shadow = *controller.shadowPlane->GetComponent<SpriteRenderer>();
    EXPECT_EQ(shadow.sprite.Path(), "sprites/gloomers/0");
    EXPECT_EQ(shadow.color, controller.ShadowColor);
    EXPECT_TRUE(Near(shadow.GetTransform().LocalPosition(), {1, -1, 0}));
}

TEST_F(Props, TexturesScrollWrapSwingAndFlipAndABadEntryIsLoggedOnce) {
    frameTime = 0.125;
    // The references are kept to read the results, so the component has to animate these very
    // materials and not copies of them.
    const Material& plain = *object.AddComponent<MeshRenderer>().material;
    Material& triplanar = *object.AddComponent<MeshRenderer>().material;
    triplanar.tile = 2;
    const Material& swinging = *object.AddComponent<MeshRenderer>().material;
    object.AddComponent<VelkoStudioAnimateTexture>().texturesToAnimate = {
        {.matIndex = 0, .speed = {0.75f, 0}, .FPS = 10, .frames = {Texture("a"), Texture("b"), Texture("c")}},
        {.matIndex = 1, .speed = {0, 24}},
        {.matIndex = 2, .speed = {1, 0}, .pingPong = true, .frequency = Math::Pi},
        {.matIndex = 3, .speed = {1, 1}}};

    // Half a swing forward: the sum of sin(k pi / 8) / 8 for the eight frames of the first second.
    Step(8);
    EXPECT_NEAR(swinging.textureOffset.x, 0.6284f, 1e-3);
    Step(8);
    // Two seconds at 0.75 give 1.5, which wraps to 0.5. At 10 frames a second that is frame 20,
    // and 20 % 3 = 2 selects "c".
    EXPECT_NEAR(plain.textureOffset.x, 0.5f, 1e-4);
    EXPECT_EQ(plain.mainTexture.Path(), "c");
    // 48 units, wrapped at 32 on a triplanar material.
    EXPECT_NEAR(triplanar.textureOffset.y, 16, 1e-4);
    // The second half of the sine wave undoes the first, so the swing is back at its start after
    // two seconds.
    EXPECT_NEAR(swinging.textureOffset.x, 0, 1e-4);
    // Sixteen frames have met the bad index, yet one error is logged and the other entries keep
    // moving.
    EXPECT_EQ(log.TakeErrors("VelkoStudio: Invalid material index 3"), 1);
}

TEST_F(Props, TheFallbackLevelOfDetailSimplifiesModelsSooner) {
    EXPECT_FALSE(VelkoStudio::IsFallbackShader());
    VelkoStudio::SetFallbackShader();
    EXPECT_TRUE(VelkoStudio::IsFallbackShader());
    EXPECT_LT(Quality::Get().Pipeline().lodBias, 1);
    // The setting is shared state outside the fixture, so it is put back for later tests. The
    // checks above are not fatal, so this line is reached even when one of them fails.
    VelkoStudio::SetNormalShader();
    EXPECT_FALSE(VelkoStudio::IsFallbackShader());
}

} // namespace
} // namespace gloomers
