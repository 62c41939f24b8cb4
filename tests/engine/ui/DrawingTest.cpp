/*
 * Draws UI into bitmaps and checks colours at chosen points, then tests the geometry and batching
 * beneath it without a scene. The `UiDrawing` tests share a camera that clears to black, so
 * whatever the UI leaves uncovered reads as black. The rounded box test rebuilds in plain
 * arithmetic what the shader would show and compares it with the triangles point by point. The
 * batching test feeds triangles straight into a `BatchList`, where the order of the calls is the
 * order of drawing.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/draw/BatchList.h"
#include "engine/ui/draw/RoundedBox.h"
#include "support/Heap.h"
#include "support/Pictures.h"

namespace gloomers {
namespace {

class UiDrawing : public UiFixture {
protected:
    UiDrawing() {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.clear = CameraClear::Color;
        camera.backgroundColor = Colors::Black;
    }

    /// A square of 400 in the middle.
    Image& AddSquare() { return *Add(*canvas, "Square", Placement::Centered({}, {400, 400})).GetComponent<Image>(); }

    /// `offset` is in canvas units from the middle.
    static Vec3 ColorAt(const Bitmap& picture, Vec2 offset) {
        // Dividing by the canvas size makes the point a fraction of the picture, so it holds at
        // any resolution: {190, 0} becomes about (0.6, 0.5).
        return Pictures::ColorAt(picture, offset / Vec2(1920, 1080) + 0.5f).Rgb();
    }

    static int CountPixels(const Bitmap& picture, Color color) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = picture.At(x, y);
                // Adds 1 for a pixel whose RGB distance is below 0.2 on a scale of 0 to 1. Alpha
                // is ignored, and strongly blended edge pixels fall outside the tolerance.
                count += glm::distance(Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f, color.Rgb()) < 0.2f;
            }
        }
        return count;
    }

    const Vec3 black{0};
    const Vec3 white{1};
};

TEST_F(UiDrawing, APictureKeepsOnlyTheLevelsThatItShowsAndGivesThemBackAtALoad) {
    // 1200 x 360, drawn at half its size and then at four fifths; the canvas is twice the screen.
    Image& picture = *Add(*canvas, "Skyline", Placement::Centered({}, {1200, 360})).GetComponent<Image>();
    picture.sprite = Sprite(Texture("sprites/home/skyline"));
    // The result is not needed, but the drawing is: it makes the picture settle on the levels for
    // half size before it grows.
    Pictures::Take();
    RectTransform::Of(picture.GetObject()).SetPlacement(Placement::Centered({}, {1920, 576}));
    const Bitmap grown = Pictures::Take();

    const double held = HeapBytesInUse();
    // Only the event is raised. The canvas stays as it is, so the same picture can be drawn again
    // and compared.
    Scenes::Current().loaded.Raise("Next");
    // At four fifths the finest level is drawn: 1200 x 360 of four bytes, and a third more for the others.
    EXPECT_GT(held - HeapBytesInUse(), 1200 * 360 * 4);
    const Bitmap fresh = Pictures::Take();
    EXPECT_EQ(Pictures::CountDifferences(grown, fresh), 0) << "a picture that grows is drawn from its finer levels";
}

TEST_F(UiDrawing, ShapesHaveRoundCornersOutlinesAndFills) {
    Image& square = AddSquare();
    // The square reaches 200 from the middle, so the outline covers 180 to 200 and 190 is inside
    // it. The point {190, 190} is 127 from the corner's centre at {100, 100}, beyond the radius of
    // 100, and shows the background.
    square.shape = {.cornerRadius = 100, .outlineWidth = 20, .outlineColor = Colors::Red};
    Bitmap picture = Pictures::Take();
    EXPECT_TRUE(Near(ColorAt(picture, {100, 0}), white));
    EXPECT_TRUE(Near(ColorAt(picture, {190, 0}), Colors::Red.Rgb()));
    EXPECT_TRUE(Near(ColorAt(picture, {190, 190}), black));

    square.fillMethod = FillMethod::Radial;
    // The fill runs clockwise from the top for 0.7 * 360 = 252 degrees. {-100, -100} lies at 225
    // and is filled; {-100, -10} at about 264 and {-100, 100} at 315 are not.
    square.fillAmount = 0.7f;
    picture = Pictures::Take();
    EXPECT_TRUE(Near(ColorAt(picture, {100, 100}), white));
    EXPECT_TRUE(Near(ColorAt(picture, {-100, -100}), white));
    EXPECT_TRUE(Near(ColorAt(picture, {-100, -10}), black));
    EXPECT_TRUE(Near(ColorAt(picture, {-100, 100}), black));
}

TEST_F(UiDrawing, SpritesAreSlicedCutClippedAndFaded) {
    // White, with a left margin of red.
    Bitmap pixels(32, 32);
    std::ranges::fill(pixels.bytes, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 12; ++x)
            pixels.At(x, y)[1] = pixels.At(x, y)[2] = 0;
    SceneObject& window = Add(*canvas, "Window", Placement::Centered({}, {600, 200}));
    // The window's own image must add nothing, or it would tint the points that are expected to be
    // black.
    window.GetComponent<Image>()->color = Colors::Clear;
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& square = *Add(window, "Square", Placement::Centered({}, {400, 400})).GetComponent<Image>();
    square.sprite = Sprite(Texture(pixels));
    // The border of 14 holds all 12 red columns, so the red is not stretched with the middle.
    // Stretched over the whole square it would reach 12 / 32 * 400 = 150 units in, and the point
    // at -170, 30 units in, would be red.
    square.sliceBorder = Vec4(14);
    square.fillMethod = FillMethod::Horizontal;
    // The fill ends at -200 + 0.75 * 400 = 100, so 110 is empty. The point {0, 110} is within the
    // square but above the mask, which ends at 100. What is left shows at half strength over black
    // because of the group's alpha.
    square.fillAmount = 0.75f;

    const Bitmap picture = Pictures::Take();
    EXPECT_TRUE(Near(ColorAt(picture, {-195, 0}), {0.5f, 0, 0}, 0.02f));
    EXPECT_TRUE(Near(ColorAt(picture, {-170, 0}), white / 2.0f, 0.02f));
    EXPECT_TRUE(Near(ColorAt(picture, {110, 0}), black));
    EXPECT_TRUE(Near(ColorAt(picture, {0, 110}), black));
}

TEST_F(UiDrawing, TextShowsItsTagsAndOutlineOnScreenAndInTheWorld) {
    const TextStyle style{.fontSize = 200, .outlineWidth = 0.08f, .outlineColor = Colors::Blue};
    Text& label = canvas->CreateChild("Label").AddComponent<Text>();
    label.text = "H<color=red>H";
    label.style = style;
    const auto expectAllThree = [](const Bitmap& picture) {
        for (const Color color : {Colors::White, Colors::Red, Colors::Blue})
            EXPECT_GT(CountPixels(picture, color), 500);
    };
    expectAllThree(Pictures::Take());

    // Without this the label would still supply all three colours and the second check would prove
    // nothing about the sign.
    label.SetEnabled(false);
    WorldText& sign = SceneObject::Create("Sign").AddComponent<WorldText>();
    sign.text = label.text;
    sign.style = style;
    // In the world the size is in world units, where 200 would be far too large for a sign 4 away.
    sign.style.fontSize = 1;
    sign.GetTransform().SetPosition({0, 0, 4});
    expectAllThree(Pictures::Take());
}

TEST_F(UiDrawing, AWorldCanvasStandsInTheWorldAndTakesNoPointers) {
    SceneObject& board = SceneObject::Create("Board");
    board.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    board.GetTransform().SetPosition({2, 0, 5});
    RectTransform::Of(board).SetSize({2, 2});
    Add(Add(board, "Back"), "Front", Placement::Fill(0.5f)).GetComponent<Image>()->color = Colors::Red;
    Step();
    const Bitmap picture = Pictures::Take();
    // At this depth a world unit shows as about 187 canvas units, so the board, from x = 1 to 3,
    // spans 187 to 561. Its centre is at 374, 230 falls on the white rim beside the red front, and
    // 0 is off the board.
    EXPECT_TRUE(Near(ColorAt(picture, {374, 0}), Colors::Red.Rgb(), 0.1f));
    EXPECT_TRUE(Near(ColorAt(picture, {230, 0}), white, 0.1f));
    EXPECT_TRUE(Near(ColorAt(picture, {0, 0}), black, 0.1f));
    EXPECT_FALSE(ui.CanTap("Front"));
}

TEST(UiRoundedBox, ItsTrianglesCoverOnceEveryPointThatShowsAndLittleElse) {
    struct Case {
        Rect rect;
        ShapeStyle style;
        // The size of a screen pixel in the units of `rect`; at 0.5, a length of 20 is 40 pixels.
        float pixel;
        /// The most of the rectangle, grown by half a pixel, that the triangles may cover.
        float mostCovered;
    };
    const Case cases[] = {
        {{{0, 0}, {200, 200}}, {.cornerRadius = ShapeStyle::Round, .ringWidth = 6}, 1, 0.2f},
        {{{0, 0}, {300, 80}}, {.cornerRadius = 30, .ringWidth = 4}, 1, 0.3f},
        {{{0, 0}, {300, 80}}, {.cornerRadius = 20}, 1, 0.99f},
        {{{0, 0}, {40, 40}}, {.cornerRadius = ShapeStyle::Round}, 0.5f, 0.85f},
        {{{10, 20}, {70, 50}}, {.cornerRadius = 3, .ringWidth = 1}, 0.25f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.Width() << " x " << c.rect.Height() << ", ring "
                                        << c.style.ringWidth);
        UiMesh mesh;
        AddRoundedBox(mesh, c.rect, c.style, Colors::White, c.pixel);
        ASSERT_TRUE(mesh.rounded);

        // What the shader shows at a point: the distance to the rectangle between the corners' centres, in pixels,
        // within the band between the two radii, with edges half a pixel soft.
        const float radius = std::min(std::max(c.style.cornerRadius, c.style.ringWidth + c.pixel),
                                      std::min(c.rect.Width(), c.rect.Height()) / 2);
        // The corners' centres span this inner rectangle. For 300 x 80 with a radius of 30 it runs
        // from {30, 30} to {270, 50}, so the point {150, 2} is at a distance of 28.
        const Vec2 low = c.rect.min + radius;
        const Vec2 high = c.rect.max - radius;
        // Without a ring, -1 keeps the inner edge from ever limiting the result, since distances
        // start at 0.
        const float inner = c.style.ringWidth > 0 ? (radius - c.style.ringWidth) / c.pixel : -1;
        const auto shows = [&](float distance) {
            // With a radius of 30, a ring of 4 and a pixel of 1, the band is 26 to 30: a distance
            // of 28 shows fully, 30 shows half, and 30.5 or more shows nothing.
            return std::clamp(std::min(distance - inner, radius / c.pixel - distance) + 0.5f, 0.0f, 1.0f);
        };

        // Points off the grid of the triangles' corners, so that none lies on an edge, and how often each is drawn.
        const float step = c.pixel * 0.37f;
        const Vec2 origin = c.rect.min - c.pixel + Vec2(0.029f, 0.013f) * c.pixel;
        const glm::ivec2 count = glm::ivec2((c.rect.Size() + 2 * c.pixel) / step);
        const auto pointAt = [&](int x, int y) { return origin + Vec2(x, y) * step; };
        const auto expectedAt = [&](Vec2 point) {
            return shows(glm::length(point - glm::clamp(point, low, high)) / c.pixel);
        };
        std::vector<int> covers(std::size_t(count.x * count.y));
        float covered = 0;
        int wrong = 0;
        for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
            const UiVertex& a = mesh.vertices[i];
            // The columns are the two sides that leave `a`. Half the absolute determinant is the
            // area, whichever way the triangle winds.
            const glm::mat2 sides(mesh.vertices[i + 1].position - a.position,
                                  mesh.vertices[i + 2].position - a.position);
            const glm::mat2 uvSides(mesh.vertices[i + 1].uv - a.uv, mesh.vertices[i + 2].uv - a.uv);
            covered += std::abs(glm::determinant(sides)) / 2;
            // A triangle without area covers no point, and its matrix has no usable inverse.
            if (std::abs(glm::determinant(sides)) < 1e-9f)
                continue;
            // Turns an offset from `a` into the weights of the other two corners. A point is
            // inside when neither is negative and their sum is at most 1.
            const glm::mat2 toWeights = glm::inverse(sides);
            const Vec2 min = glm::min(a.position, glm::min(sides[0], sides[1]) + a.position);
            const Vec2 max = glm::max(a.position, glm::max(sides[0], sides[1]) + a.position);
            // Rounded outwards so that no point is lost, then clamped to the grid, which keeps the
            // index into `covers` valid.
            const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((min - origin) / step)), 0);
            const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil((max - origin) / step)), count - 1);
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) {
                    const Vec2 weights = toWeights * (pointAt(x, y) - a.position);
                    if (weights.x < 0 || weights.y < 0 || weights.x + weights.y > 1)
                        continue;
                    ++covers[std::size_t(y * count.x + x)];
                    // The length of the interpolated uv serves as the distance. What is compared
                    // is the resulting coverage, so uv may differ from the true distance where
                    // both show the same.
                    wrong += std::abs(shows(glm::length(a.uv + uvSides * weights)) - expectedAt(pointAt(x, y))) > 1e-3f;
                }
            }
        }
        // The cells that were drawn whole reached half a pixel past the rectangle.
        EXPECT_LT(covered, c.mostCovered * (c.rect.Width() + c.pixel) * (c.rect.Height() + c.pixel));
        int missed = 0, twice = 0;
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                const int drawn = covers[std::size_t(y * count.x + x)];
                missed += drawn == 0 && expectedAt(pointAt(x, y)) > 0;
                // Soft edges are blended, so a point drawn twice would come out too strong.
                twice += drawn > 1;
            }
        }
        EXPECT_EQ(missed, 0) << "points that show but are not drawn";
        EXPECT_EQ(twice, 0) << "points that are drawn twice";
        EXPECT_EQ(wrong, 0) << "points that are shaded as another point";
    }
}

TEST(UiBatching, TrianglesJoinAnEarlierBatchOnlyWhereNothingLiesBetween) {
    BatchList list;
    const auto add = [&list](UiShading shading, float x) {
        const BatchVertex triangle[] = {{.position = {x, 0}}, {.position = {x + 10, 0}}, {.position = {x, 10}}};
        list.Add({shading, {}, {{0, 0}, {100, 100}}}, triangle);
    };
    // Each rounded triangle after the first passes over the glyphs before it to join the first
    // batch, as they do not overlap: 20 to 30 is clear of 0 to 10. The one at 500 lies outside the
    // rectangle of 100 and adds nothing, which leaves 3 * 3 = 9 vertices.
    for (const float x : {0.0f, 20.0f, 40.0f, 500.0f}) {
        add(UiShading::Rounded, x);
        add(UiShading::Glyphs, x);
    }
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].vertices.size(), 9u);
    // This one spans 5 to 15 and overlaps the glyphs at 0 to 10. In the first batch it would be
    // drawn beneath them, so it needs a third.
    add(UiShading::Rounded, 5);
    EXPECT_EQ(list.Batches().size(), 3u);
}

} // namespace
} // namespace gloomers
