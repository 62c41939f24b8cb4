/*
 * Draws small scenes through the whole renderer and judges the pictures by the colour at chosen
 * world points, by the number of changed pixels or by their bytes. The fixture sets the resolution
 * and quality and builds a yard, to which a test adds its own things. Pictures::Take draws the
 * scene as it stands at that moment, so a test takes one picture, changes something and takes
 * another. World points are turned into pixels by the fixture's camera as it stands when the
 * colour is read, so it must not move between a picture and its reading.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/HeldView.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/CacheDamage.h"
#include "support/Pictures.h"
#include "support/WorldFixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace gloomers {
namespace {

Texture Checks() {
    constexpr int Size = 64;
    Bitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Squares of 8 pixels, light where the two square numbers add up to an even one: pixel
            // (8, 0) gives 1 + 0, which is odd, so 215.
            const std::uint8_t shade = (x / 8 + y / 8) % 2 == 0 ? 235 : 215;
            std::ranges::copy(std::array<std::uint8_t, 4>{shade, shade, shade, 255}, bitmap.At(x, y));
        }
    }
    return Texture(std::move(bitmap));
}

Mat4 At(Vec3 position) {
    return Math::Compose(position, {}, Vec3(1));
}

/// A checked yard with a blue wall on the left. The sun shines from the left, so the wall shades x from -4 to 0.
class RenderPicture : public WorldFixture {
protected:
    RenderPicture() {
        Screen::Current().SetResolution(640, 360);
        Pictures::AttachRenderer();
        // The settings are reached through a static call and outlive a change made by a test, so
        // each test begins by putting the defaults back.
        Quality::Get() = {};
        Quality::Get().SetLevel(1);
        yard.AddComponent<Environment>();
        sun.type = LightType::Sun;
        sun.intensity = 0.5f;
        // Shines 45 degrees downwards and towards +x. The wall is 4 high and its right face stands
        // at x = -4, so its shadow on the ground ends at x = -4 + 4 = 0.
        sun.GetTransform().SetEulerAngles({45, 90, 0});
        // The box is 1 thick and centred at -0.5, which puts the ground at y = 0, where the tests
        // read it.
        geometry.Add(Shapes::Box({60, 1, 60}), At({0, -0.5f, 0}), {.mainTexture = Checks(), .tile = 4});
        geometry.Add(Shapes::Box({1, 4, 12}, 0.1f), At({-4.5f, 2, 4}), {.color = Color::Hex(0x4C8DF0)});
        camera.GetObject().SetTag(Camera::MainTag);
        camera.GetTransform().SetPositionAndRotation({2, 4, -8}, Math::Euler(12, 0, 0));
    }

    // The ball has a radius of 1, so at y = 1 it touches the ground. The renderer is returned so
    // that a test can reach its object and its material.
    MeshRenderer& AddBall(Vec3 position, Color color) {
        auto& ball = yard.CreateChild("Ball", position).AddComponent<MeshRenderer>();
        ball.SetMesh(Share(Shapes::Sphere(1, 16).Paint(color, 0.8f)));
        return ball;
    }

    /// A small sprite of `picture` at (2, 2.5, 0), in front of the camera.
    SpriteRenderer& AddSprite(const Texture& picture) {
        auto& sprite = yard.CreateChild("Sprite", {2, 2.5f, 0}).AddComponent<SpriteRenderer>();
        sprite.size = {0.6f, 0.6f};
        sprite.sprite = Sprite(picture);
        return sprite;
    }

    // Gives what is drawn at the pixel of `point`, which may be something in front of it. The
    // tests of hiding and of held things depend on that.
    Color Seen(const Bitmap& picture, Vec3 point) const {
        return Pictures::ColorAt(picture, camera.WorldToViewportPoint(point));
    }
    // Green alone stands for brightness, so a pure red or blue thing reads as dark, however
    // strongly it is lit.
    float Brightness(const Bitmap& picture, Vec3 point) const { return Seen(picture, point).g; }

    // Must stay the first of these members: they are initialised in the order of their
    // declaration, before the constructor's body, and the others are made from `yard`.
    SceneObject& yard = SceneObject::Create("Yard");
    StaticGeometry& geometry = yard.AddComponent<StaticGeometry>();
    Light& sun = yard.CreateChild("Sun").AddComponent<Light>();
    Camera& camera = yard.CreateChild("Camera").AddComponent<Camera>();
};

TEST_F(RenderPicture, TheMapShadesItselfAndWhatStandsInIt) {
    AddBall({-2.5f, 1, 7}, Colors::Green);
    AddBall({6, 1, 7}, Colors::Green);
    const Bitmap picture = Pictures::Save("render-yard");

    // On the ground the shadow ends at x = 0, so the first point lies inside it and the second in
    // the sun.
    EXPECT_LT(Brightness(picture, {-1, 0, 2}), Brightness(picture, {1, 0, 2}) - 0.25f) << "the wall's shadow";
    // Both points are in the wall's shadow, so the difference comes from how close the first is to
    // the foot of the wall.
    EXPECT_LT(Brightness(picture, {-3.8f, 0, 2}), Brightness(picture, {-1, 0, 2}) - 0.08f) << "the corner";
    // The same spot on either ball, (-0.5, 0.6, -0.6) from its centre. At x = -3 the wall's shadow
    // still reaches up to y = 3, so the left ball is shaded there.
    EXPECT_LT(Brightness(picture, {-3, 1.6f, 6.4f}), Brightness(picture, {5.5f, 1.6f, 6.4f}) - 0.1f) << "the balls";
    const Color sky = Pictures::ColorAt(picture, {0.5f, 1});
    EXPECT_GT(sky.b, 0.9f);
}

TEST_F(RenderPicture, ABakedLampStopsAtAWallAndAMovingOneFollows) {
    // With neither sun nor ambient light the lamps are all that is left, and a spot they do not
    // reach reads as nearly black.
    sun.SetEnabled(false);
    yard.GetComponent<Environment>()->ambient = {Colors::Black, Colors::Black};
    auto& lamp = yard.CreateChild("Lamp", {-6, 2, 2}).AddComponent<Light>();
    lamp.baked = true;
    auto& torch = yard.CreateChild("Torch", {6, 3, 2}).AddComponent<Light>();
    torch.type = LightType::Spot;
    torch.GetTransform().LookAt({6, 0, 2});
    // Looks straight down from 14. The line of sight to x = -8 passes the wall's far side at a
    // height of 14 * 3 / 8 = 5.25, above its top at 4, so the ground on both sides is in view.
    camera.GetTransform().SetPositionAndRotation({0, 14, 0}, Math::Euler(90, 0, 0));

    const Bitmap picture = Pictures::Take();
    EXPECT_GT(Brightness(picture, {-8, 0, 2}), 0.3f);
    // The lamp is at a height of 2 and the wall is 4 high, so no direct light gets across.
    EXPECT_LT(Brightness(picture, {-3, 0, 2}), 0.03f);
    EXPECT_GT(Brightness(picture, {6, 0, 2}), 0.5f);
    EXPECT_LT(Brightness(picture, {3, 0, 2}), 0.03f);
    // Only the torch is turned between the two pictures, and the spot that was dark must now be
    // lit.
    torch.GetTransform().LookAt({3, 0, 2});
    EXPECT_GT(Brightness(Pictures::Take(), {3, 0, 2}), 0.3f);
}

TEST_F(RenderPicture, TheLesserOfTwoMovingLampsLightsAWallThatOnlyItReaches) {
    sun.SetEnabled(false);
    yard.GetComponent<Environment>()->ambient = {Colors::Black, Colors::Black};
    // The greater lamp, which the map's shader takes first, is too far from the wall to reach it.
    auto& greater = yard.CreateChild("Greater", {8, 1, 2}).AddComponent<Light>();
    greater.range = 6;
    greater.intensity = 2;
    // Hangs 1.5 above the wall's top, within its range of 2. The greater lamp is 12 away from the
    // wall and reaches only 6.
    auto& lesser = yard.CreateChild("Lesser", {-4.5f, 5.5f, 4}).AddComponent<Light>();
    lesser.range = 2;
    lesser.intensity = 3;
    camera.GetTransform().SetPositionAndRotation({0, 14, 0}, Math::Euler(90, 0, 0));

    const Vec3 wallTop{-4.5f, 4, 4};
    EXPECT_GT(Brightness(Pictures::Take(), wallTop), 0.1f);
    EXPECT_GT(Brightness(Pictures::Take(), {8, 0, 2}), 0.3f);
    // The wall's top must go dark with the lesser lamp, which shows that the light on it came from
    // nowhere else.
    lesser.SetEnabled(false);
    EXPECT_LT(Brightness(Pictures::Take(), wallTop), 0.03f);
}

TEST_F(RenderPicture, AMovingThingHasARealShadowOrABlob) {
    AddBall({3, 3, 2}, Colors::Red).GetObject().AddComponent<BlobShadow>().yieldsToRealShadows = true;
    const Vec3 below(3, 0, 2);
    // The ball hangs 3 above the ground and the sun falls at 45 degrees towards +x, so a real
    // shadow lands at x = 3 + 3 = 6, while a blob lies right below.
    const Vec3 downSun(6, 0, 2);

    const Bitmap blob = Pictures::Take();
    EXPECT_LT(Brightness(blob, below), Brightness(blob, downSun) - 0.15f);
    // At this level the ball casts a real shadow and the blob has to give way, so the dark spot
    // moves from `below` to `downSun`.
    Quality::Get().SetLevel(3);
    const Bitmap real = Pictures::Take();
    EXPECT_GT(Brightness(real, below), Brightness(real, downSun) + 0.1f);
}

TEST_F(RenderPicture, WhatIsHeldShowsThroughAWallAndToItsOwnCameraOnly) {
    const Vec3 underground(2, -3, 4);
    SceneObject& held = AddBall(underground, Colors::Red).GetObject();
    // The ground hides the ball and reads as bright. Once the red ball is drawn through it, the
    // green at this pixel drops.
    EXPECT_GT(Brightness(Pictures::Take(), underground), 0.5f);

    auto& view = held.AddComponent<HeldView>();
    EXPECT_LT(Brightness(Pictures::Take(), underground), 0.3f);
    // Now the ball is held for another camera, so the main one must see plain ground again.
    view.camera = yard.CreateChild("Other").AddComponent<Camera>();
    view.camera->depth = -1;
    EXPECT_GT(Brightness(Pictures::Take(), underground), 0.5f);
}

TEST_F(RenderPicture, ASpriteFacesTheCameraAndAMaskHidesIt) {
    auto& sprite = yard.CreateChild("Sprite", {2, 2, 0}).AddComponent<SpriteRenderer>();
    Bitmap redThenBlue(2, 1);
    redThenBlue.bytes = {255, 0, 0, 255, 0, 0, 255, 255};
    sprite.sprite = Sprite(Texture(redThenBlue));
    sprite.size = {2, 2};
    sprite.facing = Facing::Upright;
    // A turn of its own that must not show: the sprite still faces the camera, red on the left and
    // blue on the right. It is 2 wide around x = 2, so 1.2 and 2.8 lie in different halves.
    sprite.GetTransform().SetEulerAngles({0, 130, 0});

    const Bitmap picture = Pictures::Take();
    EXPECT_EQ(Seen(picture, {1.2f, 2, 0}), Colors::Red);
    EXPECT_EQ(Seen(picture, {2.8f, 2, 0}), Colors::Blue);
    sprite.GetObject().SetLayer(9);
    camera.cullingMask = ~Layers::Bit(9);
    EXPECT_NE(Seen(Pictures::Take(), {1.2f, 2, 0}), Colors::Red);
}

TEST_F(RenderPicture, APreparedPictureLooksAsItsPngDoesFromAfarAndAMissingOneIsNamed) {
    const Texture prepared("sprites/effects/star");
    SpriteRenderer& sprite = AddSprite(prepared);
    const Bitmap fromPrepared = Pictures::Take();
    // A run-time texture is premultiplied and mipmapped by the GPU.
    sprite.sprite = Sprite(Texture(Bitmap::LoadPng(prepared.File())));
    const Bitmap fromPng = Pictures::Take();
    ASSERT_EQ(fromPrepared.bytes.size(), fromPng.bytes.size());
    int mostApart = 0;
    for (std::size_t i = 0; i < fromPng.bytes.size(); ++i)
        mostApart = std::max(mostApart, std::abs(int(fromPrepared.bytes[i]) - int(fromPng.bytes[i])));
    // The two ways of making the smaller levels may round differently, so each byte may be off by
    // up to 3 of 255.
    EXPECT_LE(mostApart, 3);
    sprite.GetObject().SetActive(false);
    // Without this, two pictures that both lacked the sprite would pass the comparison above.
    EXPECT_NE(Seen(Pictures::Take(), {2, 2.5f, 0}), Seen(fromPng, {2, 2.5f, 0})) << "the sprite is out of sight";
    sprite.GetObject().SetActive(true);

    // A missing picture is drawn as white, as no picture is.
    MeshRenderer& ball = AddBall({-1, 1.5f, 2}, Colors::Green);
    // The point is the front of the ball, whose centre is at z = 2.
    const Color plain = Seen(Pictures::Take(), {-1, 1.5f, 1});
    ball.material->mainTexture = Texture("sprites/nothing");
    EXPECT_EQ(Seen(Pictures::Take(), {-1, 1.5f, 1}), plain);
    EXPECT_EQ(log.TakeErrors("sprites/nothing.tex: the picture is missing"), 1);
}

TEST_F(RenderPicture, APreparedPictureThatIsRefusedIsMadeFromItsPng) {
    const Texture star("sprites/effects/star");
    SpriteRenderer& sprite = AddSprite(star);
    const Bitmap expected = Pictures::Take();

    // Beside the star, a copy of it whose prepared file lacks its smallest level: whole, but not what its size gives.
    namespace fs = std::filesystem;
    // The process number keeps two runs at the same time from using each other's files.
    const std::string copy = fmt::format("sprites/effects/refused-star-{}", ::getpid());
    const Texture refused(copy);
    fs::copy_file(star.File(), refused.File(), fs::copy_options::overwrite_existing);
    std::string prepared = ReadBytes(star.PreparedFile());
    std::uint32_t levels = 0;
    // The number of levels is the fifth 32-bit field of the header, at byte 16. The last level is
    // a single pixel of 4 bytes, so taking one off the count and 4 bytes off the end keeps the two
    // in agreement.
    std::memcpy(&levels, prepared.data() + 16, 4);
    --levels;
    std::memcpy(prepared.data() + 16, &levels, 4);
    prepared.resize(prepared.size() - 4);
    std::ofstream(refused.PreparedFile(), std::ios::binary) << prepared;
    sprite.sprite = Sprite(refused);
    const Bitmap fromPng = Pictures::Take();
    // The copies lie among the real assets, so they are removed as soon as the picture is taken,
    // before anything is checked.
    fs::remove(refused.File());
    fs::remove(refused.PreparedFile());

    EXPECT_EQ(fromPng.bytes, expected.bytes);
    EXPECT_EQ(log.Count(copy + ".tex: the prepared picture is refused, as it does not hold the levels"), 1);
}

TEST_F(RenderPicture, ANearSolidSpriteHidesWhatIsBehindItButNotThroughItsHoles) {
    Bitmap redThenClear(2, 1);
    redThenClear.bytes = {255, 0, 0, 255, 0, 0, 0, 0};
    auto& sprite = yard.CreateChild("Sprite", {2, 3, -4}).AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite(Texture(redThenClear));
    sprite.size = {4, 4};
    sprite.solid = true;
    AddBall({1, 2, 0}, Colors::Blue);
    AddBall({3.5f, 2, 0}, Colors::Blue);

    const Bitmap picture = Pictures::Take();
    // The camera is at z = -8 and the sprite at z = -4, halfway to the balls. The line to (1, 2,
    // 0) crosses it at about x = 1.5, in the red half, and the line to (3.5, 2, 0) at about 2.75,
    // in the clear half.
    EXPECT_EQ(Seen(picture, {1, 2, 0}), Colors::Red);
    EXPECT_GT(Seen(picture, {3.5f, 2, 0}).b, Seen(picture, {3.5f, 2, 0}).r + 0.3f);
}

TEST_F(RenderPicture, ATrailLingersAndDoesNotFollowAPooledObjectToItsNextUse) {
    auto& trail = yard.CreateChild("Shell", {0, 2, 0}).AddComponent<TrailRenderer>();
    trail.style = {.startWidth = 1, .endWidth = 1, .startColor = Colors::Red, .endColor = Colors::Red};
    // Flies in one jump to `x`, with a step before and after it so that the trail meets both ends,
    // and tells whether red is seen at x = 2.
    const auto flyTo = [&](float x) {
        Step();
        trail.GetTransform().SetPosition({x, 2, 0});
        Step();
        return Seen(Pictures::Take(), {2, 2, 0}) == Colors::Red;
    };

    EXPECT_TRUE(flyTo(4));
    // Waits until the first flight has faded. The next one goes from 4 to 5 and does not cross x =
    // 2 itself.
    RunFor(trail.time + 0.1);
    EXPECT_FALSE(flyTo(5));
    trail.GetObject().SetActive(false);
    trail.GetTransform().SetPosition({0, 2, 0});
    trail.GetObject().SetActive(true);
    // The flight from 0 to 1 stays clear of x = 2. A trail that still remembered its old end at 5
    // would be drawn from there to 0, across that point.
    EXPECT_FALSE(flyTo(1));
}

TEST_F(RenderPicture, ACameraDrawsIntoATextureThatAnotherShows) {
    // Stands far above the yard, so its picture is nothing but its background colour.
    auto& portrait = yard.CreateChild("Portrait", {0, 500, 0}).AddComponent<Camera>();
    portrait.clear = CameraClear::Color;
    portrait.backgroundColor = Colors::Magenta;
    portrait.targetTexture = Texture::Create(32, 32);
    auto& screen = yard.CreateChild("Screen", {2, 2, 0}).AddComponent<SpriteRenderer>();
    screen.sprite = Sprite(portrait.targetTexture);

    const Bitmap picture = Pictures::Take();
    EXPECT_EQ(Seen(picture, {2, 2, 0}), Colors::Magenta);
    // Beside the sprite there must be no magenta, or the portrait would have been drawn over the
    // screen as well as into its texture.
    EXPECT_NE(Seen(picture, {4, 2, 0}), Colors::Magenta);
}

TEST_F(RenderPicture, EverySettingChangesThePicture) {
    AddBall({3, 1, 0}, Colors::Red);
    auto& lamp = yard.CreateChild("Lamp", {-3, 2, -1}).AddComponent<Light>();
    lamp.baked = true;
    Quality& quality = Quality::Get();
    PipelineSettings& pipeline = quality.Pipeline();
    auto& volume = yard.AddComponent<PostProcessVolume>();
    // Applied in this order and never undone, so later entries build on earlier ones: the kinds of
    // shadow need the shadows switched on first, and the weight needs effects to weaken. Moving an
    // entry can leave it with nothing to change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"shadows", [&] { pipeline.mainLightShadows = true; }},
        {"shadow resolution", [&] { pipeline.mainLightShadowResolution = 256; }},
        {"soft shadows", [&] { pipeline.softShadows = false; }},
        {"cascades", [&] { pipeline.shadowCascadeCount = 3; }},
        {"shadow distance", [&] { pipeline.shadowDistance = 0; }},
        {"lamp shadow resolution", [&] { pipeline.additionalLightShadowResolution = 256; }},
        {"lamp shadows", [&] { pipeline.additionalLightShadows = false; }},
        {"more samples than there are", [&] { pipeline.msaaSampleCount = 64; }},
        {"no samples", [&] { pipeline.msaaSampleCount = 0; }},
        {"smoothed edges", [&] { pipeline.smoothEdges = true; }},
        {"anisotropy", [&] { quality.anisotropicFiltering = AnisotropicFiltering::ForcedOn; }},
        {"no anisotropy", [&] { quality.anisotropicFiltering = AnisotropicFiltering::Off; }},
        {"mipmap limit", [&] { quality.textureMipmapLimit = 4; }},
        {"render scale", [&] { pipeline.renderScale = 0.5f; }},
        {"vignette", [&] { volume.vignette.emplace(); }},
        {"bloom", [&] { volume.bloom = {.threshold = 0.95f}; }},
        {"grading", [&] { volume.colorGrading = {.exposure = 0.6f, .contrast = 1.5f}; }},
        {"hdr", [&] { pipeline.hdr = true; }},
        {"hdr grading", [&] { pipeline.hdrGrading = true; }},
        {"table size", [&] { pipeline.gradingLutSize = 0; }},
        {"depth of field", [&] { volume.depthOfField.emplace(); }},
        {"weight", [&] { volume.weight = 0.3f; }},
        {"volume off", [&] { volume.SetEnabled(false); }}};

    Bitmap before = Pictures::Take();
    // An unchanged scene must give the same picture twice, or the differences counted below would
    // prove nothing.
    ASSERT_EQ(Pictures::CountDifferences(before, Pictures::Take()), 0);
    for (const auto& [name, change] : changes) {
        change();
        Bitmap after = Pictures::Take();
        EXPECT_GT(Pictures::CountDifferences(before, after), 40) << name;
        // Each change is measured against the picture just before it, not against the first one.
        before = std::move(after);
    }
}

TEST_F(RenderPicture, SmoothingBlendsOnlyWhereTheBrightnessSteps) {
    AddBall({3, 1, 2}, Colors::Red);
    const Bitmap sharp = Pictures::Take();
    Quality::Get().Pipeline().smoothEdges = true;
    const Bitmap smooth = Pictures::Take();
    // Brightness from 0 to 1, weighted by how bright each colour looks. Coordinates beyond the
    // edge are clamped, so the neighbours of a border pixel can be asked for.
    const auto luma = [&](int x, int y) {
        const std::uint8_t* pixel = sharp.At(std::clamp(x, 0, sharp.width - 1), std::clamp(y, 0, sharp.height - 1));
        return (0.299f * float(pixel[0]) + 0.587f * float(pixel[1]) + 0.114f * float(pixel[2])) / 255;
    };

    int changed = 0;
    for (int y = 0; y < sharp.height; ++y) {
        for (int x = 0; x < sharp.width; ++x) {
            if (std::equal(sharp.At(x, y), sharp.At(x, y) + 3, smooth.At(x, y)))
                continue;
            ++changed;
            float lowest = 1;
            float highest = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    lowest = std::min(lowest, luma(x + dx, y + dy));
                    highest = std::max(highest, luma(x + dx, y + dy));
                }
            }
            // Among a changed pixel and its eight neighbours in the sharp picture there must be a
            // step in brightness. This looks at `sharp`, since smoothing has already softened the
            // step in the other.
            ASSERT_GT(highest - lowest, 0.04f) << "a flat pixel changed at " << x << ", " << y;
        }
    }
    // The ball's outline, the wall's and the horizon.
    EXPECT_GT(changed, 300);
    // At most a twentieth of the picture, which is 640 * 360 / 20 = 11520 pixels.
    EXPECT_LT(changed, sharp.width * sharp.height / 20);
}

TEST_F(RenderPicture, AScreenshotIsSavedAtItsFactorOrReported) {
    const std::string file = dataFolder / "shot.png";
    // The folder does not exist, so the file cannot be written.
    EXPECT_FALSE(CaptureScreenshot(dataFolder / "missing" / "shot.png"));
    ASSERT_TRUE(CaptureScreenshot(file, 2));
    // A factor of 2 on the screen of 640 by 360 is the same as capturing at 1280 by 720.
    EXPECT_EQ(Bitmap::LoadPng(file).bytes, Renderer::Find()->Capture(1280, 720).bytes);
    // The world starts anew and no renderer is attached to it this time.
    Relaunch();
    EXPECT_FALSE(CaptureScreenshot(file)) << "without a renderer";
    EXPECT_EQ(log.TakeErrors("could not be saved"), 1);
    EXPECT_EQ(log.TakeErrors("nothing is being drawn"), 1);
}

} // namespace
} // namespace gloomers
