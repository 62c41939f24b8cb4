/*
 * Covers native ads, whose texts and pictures are put into a view object that moves into a slot of
 * the game's interface. The fixture supplies the first view and a canvas with a slot; the tests
 * then end scenes, refuse parts, run the refresh period and fill views directly. Pangle stands
 * apart, since it offers no view objects and draws on a surface of its own. The last test builds a
 * view for meshes in the world by hand, without the bridge.
 */
#include "ads/AdsFixture.h"
#include "ads/native/AdNativeObject_GO.h"
#include "ads/native/AdNativeObject_UI.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {
namespace {

using Ad::Native::AdNativeObject_UI;
using enum AD_TYPE;
using enum AD_NETWORK;

struct AdsNative : AdsFixture {
    // Call this only after the start, and only for a network that keeps views: for Pangle the list
    // is null.
    static AdNativeObject_UI& View() { return *Bridge().getNativeObject()->at(0); }

    // Each call builds a new canvas, because the previous one ends with its scene. The default
    // mode has a camera; an overlay canvas makes the unit report that the ad cannot be clicked.
    static Transform& MakeSlot(RenderMode mode = RenderMode::ScreenSpaceCamera) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>().renderMode = mode;
        SceneObject& slot = canvas.CreateChild("Slot");
        RectTransform::Of(slot).SetPlacement(Placement::Centered({}, {400, 300}));
        return slot.GetTransform();
    }
};

TEST_F(AdsNative, TheViewFillsItsSlotAndGoesBackAliveWhenTheSceneEnds) {
    Scenes::Current().Register("Next", [] {});
    StartWith(Native, Admob);
    // A Ref turns false when its object is destroyed, which lets the test ask whether the view
    // outlived the scene.
    const Ref<AdNativeObject_UI> view = View();
    EXPECT_FALSE(view->GetObject().IsActiveSelf());

    for (int scene = 0; scene < 2; ++scene) {
        Transform& slot = MakeSlot();
        Bridge().ShowAd(slot);
        Settle();
        EXPECT_EQ(view->GetTransform().Parent(), &slot);
        EXPECT_EQ(view->headLine->text, "Gloom Fizz");
        // The headline's click area is as large as the 400 by 300 slot, not just as large as its
        // text.
        EXPECT_EQ(view->headLine->GetComponent<BoxCollider2D>()->size, Vec2(400, 300));
        Scenes::Current().LoadNow("Next");
        // The view was a child of the slot, which dies with the scene, so it must have been moved
        // out before the scene was torn down.
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->GetObject().IsActiveSelf());
    }
    // Both scenes showed the same ad, so its impression counts once.
    EXPECT_EQ(log.Count("Handle ad native impression!"), 1);
}

TEST_F(AdsNative, AHiddenSlotIsLaidOutAndAnOverlayCanvasIsReported) {
    StartWith(Native, Admob);
    Transform& slot = MakeSlot(RenderMode::ScreenSpaceOverlay);
    // ShowAd must fill a slot that is switched off without switching it on, and reports the
    // inactive parent as an error.
    slot.GetObject().SetActive(false);
    Bridge().ShowAd(slot);
    Step();
    EXPECT_FALSE(slot.GetObject().IsActiveSelf());
    EXPECT_EQ(View().body->color, Colors::Red);
    EXPECT_EQ(log.TakeErrors("You must active parent BEFORE"), 1);
    EXPECT_EQ(log.TakeErrors("native AD not clickable"), 1);
}

TEST_F(AdsNative, ARefusedPartAsksForAnotherAdAtOnce) {
    Server().script.refusedRegistrations["unit"] = 2; // The picture's answer is ignored.
    StartWith(Native, Admob);
    Settle();
    EXPECT_EQ(log.TakeErrors("[Tarlo3rdLib]===> Native Ad register adIcon error <===="), 1);
    // The first request is the one made at the start and the second is the replacement for the
    // refused ad. Only one of the two ads gets as far as the success line.
    EXPECT_EQ(RequestCount(), 2);
    EXPECT_EQ(log.Count("===> Native unit create object success!."), 1);
}

TEST_F(AdsNative, RefreshesOnlyWhileShown) {
    StartWith(Native, Admob);
    Bridge().SetCappingTime([] { return 5.0f; }, Native, /*isShowStart=*/true);
    Show(Native);
    // Six seconds cover the period of 5 s once, which adds one request to that of the start.
    RunFor(6);
    EXPECT_EQ(RequestCount(), 2);
    Show(Native);
    // Hiding must stop the period that the show set going: six more seconds leave the count at 2.
    Bridge().HideAd(Native);
    RunFor(6);
    EXPECT_EQ(RequestCount(), 2);
}

TEST_F(AdsNative, TheViewGrowsCellsAndKeepsMissingPartsHidden) {
    StartWith(Native, Admob);
    const auto parts = View().setAdBG({Texture::Create(8, 8), Texture::Create(1200, 627)});
    ASSERT_EQ(parts.size(), 2u);
    // The view has not been shown, so its objects are inactive and the search must include hidden
    // ones. The ratio is that of the second picture, 1200 / 627.
    EXPECT_FLOAT_EQ(parts[1]->GetComponentInParent<AspectRatioFitter>(Include::Hidden)->aspectRatio, 1.9138756f);

    // An absent text yields no object. A text set afterwards yields its part, but does not
    // activate it.
    EXPECT_FALSE(View().SetAdvertiserText(std::nullopt));
    EXPECT_FALSE(View().SetAdvertiserText("Someone")->IsActiveSelf());
}

TEST_F(AdsNative, PangleDrawsItsOwnAndReloadsWhenHidden) {
    StartWith(Native, Pangle);
    EXPECT_EQ(Bridge().getNativeObject(), nullptr);
    Show(Native);
    EXPECT_TRUE(Surface());
    EXPECT_EQ(states, States{AdUnitState::PreOpen});
    Bridge().HideAd(Native);
    EXPECT_FALSE(Surface());
    // A hidden ad is used up at once. The wait below then needs a new load that this test never
    // asks for.
    EXPECT_FALSE(Bridge().IsAdLoaded(Native));
    WaitUntilLoaded(Native);
}

TEST_F(AdsNative, AViewInTheWorldPutsEachPictureOnAMeshAndHasNoOtherParts) {
    SceneObject& root = SceneObject::Create("Billboard");
    auto& view = root.AddComponent<Ad::Native::AdNativeObject_GO>();
    // The view is wired by hand with a template, whose Mesh child carries the renderer, and with
    // one cell made from it. Two pictures must come back as two parts in the same order.
    view.cellTemplate =
        Template("Cell", [](SceneObject& cell) { cell.CreateChild("Mesh").AddComponent<MeshRenderer>(); });
    view.adBGFitter = view.cellTemplate.Instantiate(&root.GetTransform());
    const std::vector<Texture> pictures{Texture::Create(8, 8), Texture::Create(16, 8)};
    const auto parts = view.setAdBG(pictures);
    ASSERT_EQ(parts.size(), 2u);
    for (const std::size_t i : {0u, 1u})
        EXPECT_TRUE(parts[i]->GetComponent<MeshRenderer>()->material->mainTexture == pictures[i]) << i;
    EXPECT_THROW(view.SetHeadlineText("Headline"), NotImplementedError);
}

} // namespace
} // namespace gloomers::KEVO
