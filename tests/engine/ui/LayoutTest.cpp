/*
 * Places rectangles on the fixture's canvas, changes something, and compares the resulting edges
 * in screen pixels, read as left, bottom, right, top. Placements are in canvas units, which the
 * starting scale of 0.5 halves. Layout is brought up to date by a frame, so a changed screen,
 * group or fitter needs a Step before it is measured.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTweens.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsFollowTheScreen) {
    // The offset moves the object's own top right corner: 960 - 20 * 0.5 = 950 and 540 - 40 * 0.5
    // = 520.
    SceneObject& corner = Add(*canvas, "Corner", Placement::At(Anchor::TopRight, {-20, -40}, {200, 100}));
    SceneObject& inset = Add(*canvas, "Inset", Placement::Fill(100, 20, 40, 60));
    EXPECT_THAT(Pixels(corner), ElementsAre(850, 470, 950, 520));
    EXPECT_THAT(Pixels(inset), ElementsAre(50, 10, 940, 510));

    // The scaler matches the height unless told otherwise, so the scale becomes 1 and the corner's
    // right edge 2400 - 20 = 2380.
    Screen::Current().width = 2400;
    Screen::Current().height = 1080;
    Step();
    EXPECT_THAT(Pixels(corner), ElementsAre(2180, 940, 2380, 1040));
    EXPECT_THAT(Pixels(inset), ElementsAre(100, 20, 2360, 1020));
}

TEST_F(UiLayout, ScalerMatchesWidthHeightOrBoth) {
    CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.ScaleFor({960, 1080}), 1);
    scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({960, 1080}), 0.5f);
    // With expand the smaller ratio wins: 3840 x 1080 gives min(2, 1) = 1, where matching the
    // width alone would give 2.
    scaler.expand = true;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({3840, 1080}), 1);
    EXPECT_FLOAT_EQ(scaler.ScaleFor({960, 1080}), 0.5f);
}

TEST_F(UiLayout, AScreenCanvasIgnoresThePoseOfItsParent) {
    SceneObject& gun = SceneObject::Create("Gun");
    // Position, tilt and scale are all set, so that any of them reaching the canvas would show in
    // the panel's edges.
    gun.GetTransform().SetPositionAndRotation({30, 2, -8}, Math::Euler(20, 70, 0));
    gun.GetTransform().SetLocalScale(Vec3(2));
    canvas->GetTransform().SetParent(&gun.GetTransform());
    SceneObject& panel = Add(*canvas, "Panel");
    Step();
    EXPECT_THAT(Pixels(panel), ElementsAre(0, 0, 960, 540));
    EXPECT_TRUE(ui.CanTap("Panel"));
}

TEST_F(UiLayout, MovingTheTransformMovesTheRectangleForGood) {
    SceneObject& item = Add(*canvas, "Item", Placement::Around(Anchor::TopLeft, {100, -100}, {40, 40}));
    // The position is in pixels: 300 / 0.5 = 600 from the left and 200 / 0.5 - 1080 = -680 from
    // the top. The second frame shows that layout does not put the old place back.
    item.GetTransform().SetPosition({300, 200, 0});
    Step(2);
    EXPECT_THAT(Pixels(item), ElementsAre(290, 190, 310, 210));
    EXPECT_EQ(RectTransform::Of(item).AnchoredPosition(), Vec2(600, -680));

    item.GetTransform().SetParent(&Add(*canvas, "Other", Placement::Centered({200, 0}, {500, 500})).GetTransform());
    Step();
    EXPECT_THAT(Pixels(item), ElementsAre(290, 190, 310, 210));

    // The top left anchor now refers to Other, whose corner lies at (580 - 125, 270 + 125) = (455,
    // 395), so the item's 20 pixels are centred there.
    UiTweens::AnchoredPosition(RectTransform::Of(item), {0, 0}, 0.2f);
    RunFor(0.3);
    EXPECT_THAT(Pixels(item), ElementsAre(445, 385, 465, 405));
}

TEST_F(UiLayout, NestedRowsFitTheirShownChildrenWithinOneFrame) {
    SceneObject& outer = Add(*canvas, "Outer", Placement::At(Anchor::BottomLeft, {}, {0, 100}));
    SceneObject& inner = Add(outer, "Inner", Placement::Centered({}, {0, 100}));
    for (SceneObject* object : {&outer, &inner}) {
        HorizontalLayoutGroup& row = object->AddComponent<HorizontalLayoutGroup>();
        row.fitWidth = true;
        row.spacing = 20;
    }
    Add(inner, "A", Placement::Centered({}, {100, 100}));
    Add(inner, "Hidden", Placement::Centered({}, {100, 100})).SetActive(false);
    SceneObject& small = Add(inner, "B", Placement::Centered({}, {60, 40}));
    SceneObject& last = Add(outer, "C", Placement::Centered({}, {100, 100}));
    // One frame has to settle both rows, though the outer width depends on the inner. Inner is 100
    // + 20 + 60 = 180 wide, as the hidden child takes neither width nor spacing; outer is 180 + 20
    // + 100 = 300, or 150 pixels.
    Step();
    EXPECT_THAT(Pixels(small), ElementsAre(60, 15, 90, 35));
    EXPECT_THAT(Pixels(last), ElementsAre(100, 0, 150, 50));
    EXPECT_THAT(Pixels(outer), ElementsAre(0, 0, 150, 50));
}

TEST_F(UiLayout, AGridWrapsAndGrowsDownwards) {
    SceneObject& holder = Add(*canvas, "Grid", Placement::At(Anchor::TopLeft, {}, {380, 0}));
    GridLayoutGroup& grid = holder.AddComponent<GridLayoutGroup>();
    // Three cells of 100 fill the width exactly: 20 + 3 * 100 + 2 * 20 + 20 = 380. The fourth
    // wraps, and two rows make the height 20 + 100 + 20 + 100 + 20 = 260, or 130 pixels down from
    // 540.
    grid.spacing = grid.padding = {20, 20};
    grid.fitHeight = true;
    for (const char* name : {"1", "2", "3", "4"})
        Add(holder, name);
    Step();
    EXPECT_THAT(Pixels(ui.Find("3")), ElementsAre(130, 480, 180, 530));
    EXPECT_THAT(Pixels(ui.Find("4")), ElementsAre(10, 420, 60, 470));
    EXPECT_THAT(Pixels(holder), ElementsAre(0, 410, 190, 540));
}

TEST_F(UiLayout, AspectFitterFitsOrEnvelopes) {
    SceneObject& picture = Add(*canvas, "Picture");
    AspectRatioFitter& fitter = picture.AddComponent<AspectRatioFitter>();
    Step();
    EXPECT_THAT(Pixels(picture), ElementsAre(210, 0, 750, 540));
    // Fitting gave a square of the parent's height, 540; enveloping takes its width, 960, and so
    // hangs over by (960 - 540) / 2 = 210 below and above.
    fitter.aspectMode = AspectMode::EnvelopeParent;
    Step();
    EXPECT_THAT(Pixels(picture), ElementsAre(0, -210, 960, 750));
}

} // namespace
} // namespace gloomers
