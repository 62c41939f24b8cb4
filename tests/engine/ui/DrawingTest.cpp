#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/draw/BatchList.h"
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
        return Pictures::ColorAt(picture, offset / Vec2(1920, 1080) + 0.5f).Rgb();
    }

    static int CountPixels(const Bitmap& picture, Color color) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = picture.At(x, y);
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
    Pictures::Take();
    RectTransform::Of(picture.GetObject()).SetPlacement(Placement::Centered({}, {1920, 576}));
    const Bitmap grown = Pictures::Take();

    const double held = HeapBytesInUse();
    Scenes::Current().loaded.Raise("Next");
    // At four fifths the finest level is drawn: 1200 x 360 of four bytes, and a third more for the others.
    EXPECT_GT(held - HeapBytesInUse(), 1200 * 360 * 4);
    const Bitmap fresh = Pictures::Take();
    EXPECT_EQ(Pictures::CountDifferences(grown, fresh), 0) << "a picture that grows is drawn from its finer levels";
}

TEST_F(UiDrawing, ShapesHaveRoundCornersOutlinesAndFills) {
    Image& square = AddSquare();
    square.shape = {.cornerRadius = 100, .outlineWidth = 20, .outlineColor = Colors::Red};
    Bitmap picture = Pictures::Take();
    EXPECT_TRUE(Near(ColorAt(picture, {100, 0}), white));
    EXPECT_TRUE(Near(ColorAt(picture, {190, 0}), Colors::Red.Rgb()));
    EXPECT_TRUE(Near(ColorAt(picture, {190, 190}), black));

    square.fillMethod = FillMethod::Radial;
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
    window.GetComponent<Image>()->color = Colors::Clear;
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& square = *Add(window, "Square", Placement::Centered({}, {400, 400})).GetComponent<Image>();
    square.sprite = Sprite(Texture(pixels));
    square.sliceBorder = Vec4(14);
    square.fillMethod = FillMethod::Horizontal;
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

    label.SetEnabled(false);
    WorldText& sign = SceneObject::Create("Sign").AddComponent<WorldText>();
    sign.text = label.text;
    sign.style = style;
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
    EXPECT_TRUE(Near(ColorAt(picture, {374, 0}), Colors::Red.Rgb(), 0.1f));
    EXPECT_TRUE(Near(ColorAt(picture, {230, 0}), white, 0.1f));
    EXPECT_TRUE(Near(ColorAt(picture, {0, 0}), black, 0.1f));
    EXPECT_FALSE(ui.CanTap("Front"));
}

TEST(UiBatching, TrianglesJoinAnEarlierBatchOnlyWhereNothingLiesBetween) {
    BatchList list;
    const auto add = [&list](UiShading shading, float x) {
        const BatchVertex triangle[] = {{.position = {x, 0}}, {.position = {x + 10, 0}}, {.position = {x, 10}}};
        list.Add({shading, {}, {{0, 0}, {100, 100}}}, triangle);
    };
    for (const float x : {0.0f, 20.0f, 40.0f, 500.0f}) {
        add(UiShading::Rounded, x);
        add(UiShading::Glyphs, x);
    }
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].vertices.size(), 9u);
    add(UiShading::Rounded, 5);
    EXPECT_EQ(list.Batches().size(), 3u);
}

} // namespace
} // namespace gloomers
