/*
 * Builds the shared backdrops of the menus: a wallpaper, a logo, and a rolling town with a chase
 * on its street. Each builder adds scene objects under the caller's parent, then leaves the motion
 * to components: Conveyor slides the strips, Mirror keeps the driver's skin current, and
 * animators, pulses and spins move the rest. Parts are added from back to front, so reordering the
 * calls changes what covers what.
 */
#include "content/home/Scenery.h"

#include "content/home/Touches.h"
#include "content/ui/Flourish.h"
#include "engine/animation/Animator.h"
#include "engine/ui/AspectRatioFitter.h"
#include "match/data/DataManager.h"

namespace gloomers::Scenery {
namespace {

/// The widest canvas that the strips cover: a 32:9 screen.
constexpr float WidestCanvas = 3840;
// The sky, the skyline and the houses all start from this height, so changing it moves them
// together.
constexpr float StreetHeight = 280;

void Animate(Kit::Host host, AnimatorController controller) {
    host.object.AddComponent<Animator>(std::move(controller)).realTime = true;
}

// The strip has no size of its own, so its children are placed from the anchor point. tileWidth
// must be the distance after which the children repeat, or the strip jumps visibly when Conveyor
// wraps it.
SceneObject& MovingStrip(Kit::Host parent, std::string name, Vec2 anchor, float y, float tileWidth, float speed) {
    SceneObject& strip = Kit::Node(parent, std::move(name), Placement::At(anchor, {0, y}, {}));
    strip.AddComponent<Conveyor>(tileWidth, speed);
    return strip;
}

void TiledStrip(Kit::Host parent, const std::string& art, float y, Vec2 tile, float speed, Color tint) {
    SceneObject& strip = MovingStrip(parent, art, Anchor::BottomLeft, y, tile.x, speed);
    // Neighbours overlap a little, or a hairline would show between them.
    const Vec2 overlap{1.5f, 0};
    // One tile more than the canvas needs, since the strip shifts left by up to a tile. With 480
    // wide tiles, x runs from 0 to 3840: nine tiles reach 4320, and still 3840 at the full shift.
    for (float x = 0; x < WidestCanvas + tile.x; x += tile.x) {
        // Only the drawn size grows by the overlap. The spacing stays tile.x, which is what
        // Conveyor wraps by.
        Image& image = Kit::Box(strip, "Tile", Placement::At(Anchor::BottomLeft, {x, 0}, tile + overlap), tint);
        image.sprite = Art(art);
    }
}

void Sky(Kit::Host parent) {
    Kit::Box(parent, "Sky", Placement::Fill(0, StreetHeight, 0, 0), Palette::White).sprite = Art("sky");
    // x and y are the anchor as a share of the parent, so the stars spread with the screen; z is
    // the size.
    const Vec3 stars[] = {{0.06f, 0.78f, 30}, {0.2f, 0.86f, 22},  {0.31f, 0.96f, 34}, {0.47f, 0.97f, 20},
                          {0.66f, 0.95f, 28}, {0.78f, 0.89f, 20}, {0.96f, 0.82f, 32}};
    for (const Vec3& star : stars) {
        Kit::Pulse(Kit::Picture(parent, "Star", Placement::Around(Vec2(star), {}, Vec2(star.z)), Art("sparkle")),
                   star.z > 25 ? -0.5f : 0.6f);
    }
    Kit::Picture(parent, "Moon", Placement::Around(Anchor::Top, {600, -290}, Vec2(440)), Art("moon"));

    constexpr float CloudsRepeatAfter = 2200;
    // Centre x, centre y below the top edge, and width; the height is half the width. A group
    // spans 30 to 1700 of its 2200 units, so no cloud crosses the seam where the strip wraps.
    const Vec3 clouds[] = {{200, -330, 340}, {900, -170, 240}, {1500, -420, 400}};
    SceneObject& strip = MovingStrip(parent, "Clouds", Anchor::TopLeft, 0, CloudsRepeatAfter, 16);
    for (float x = 0; x < WidestCanvas + CloudsRepeatAfter; x += CloudsRepeatAfter) {
        for (const Vec3& cloud : clouds) {
            const Placement place = Placement::Centered({x + cloud.x, cloud.y}, {cloud.z, cloud.z / 2});
            Kit::Picture(strip, "Cloud", place, Art("cloud")).color = Palette::White.WithAlpha(0.55f);
        }
    }
}

void Shadow(Kit::Host parent, float width) {
    // The aspect is released so that the picture can be squashed to a quarter of its width.
    Kit::Picture(parent, "Shadow", Placement::Centered({}, {width, width / 4}), Art("shadow")).preserveAspect = false;
}

// `feet` is the point on the ground: the face is centred half its size above it, so a size of 330
// puts the centre 165 up and the lower edge on the shadow.
void Pursuer(Kit::Host stage, std::string name, Vec2 feet, float size, int gloomerId) {
    SceneObject& spot = Kit::Node(stage, std::move(name), Placement::Centered(feet, {}));
    Shadow(spot, size * 0.75f);
    GloomerFace(spot, "Face", Placement::Centered({0, size * 0.5f}, Vec2(size)), gloomerId);
}

void Hero(Kit::Host stage, Vec2 ground) {
    SceneObject& hero = Kit::Node(stage, "Hero", Placement::Centered(ground, {}));
    Kit::Picture(hero, "Shadow", Placement::Centered({}, {560, 70}), Art("shadow")).preserveAspect = false;
    // Driver, buggy and gun hang from the body, while the shadow and the tyres hang from the hero,
    // so moving the body leaves those on the ground.
    SceneObject& body = Kit::Node(hero, "Body", Placement::Centered({0, 130}, {}));

    Image& driver = Kit::Picture(body, "Driver", Placement::Centered({-6, 122}, Vec2(270)));
    // The sprite is read anew each frame, so a newly selected skin shows without rebuilding the
    // scene. The Mirror sits on the driver's own object, which keeps the captured reference valid.
    driver.GetObject().AddComponent<Mirror>(
        [&driver] { driver.sprite = DataManager::Instance()->playerData.PlayerSelectedSkin->Skin; });
    Kit::Picture(body, "Buggy", Placement::Centered({}, {520, 226}), Art("buggy"));

    SceneObject& gun = Kit::Node(body, "Gun", Placement::Centered({-214, 116}, {}));
    Kit::Picture(gun, "Flash", Placement::Centered({-186, 26}, Vec2(130)), Art("flash"));
    // Mirrored to face left, towards the flash and the pursuers.
    Kit::Picture(gun, "Barrels", Placement::Centered({}, {280, 140}), Sprite("sprites/guns/Gatling"))
        .GetTransform()
        .SetLocalScale({-1, 1, 1});

    constexpr float TyreDegreesPerSecond = -520;
    for (const float x : {-140.0f, 150.0f}) {
        Kit::Picture(hero, "Tyre", Placement::Centered({x, 62}, Vec2(140)), Art("tyre"))
            .GetObject()
            .AddComponent<Flourish>(Flourish::Kind::Spin, TyreDegreesPerSecond);
    }
}

} // namespace

Sprite Art(std::string_view name) {
    return Sprite("sprites/home/" + std::string(name));
}

SceneObject& Wallpaper(Kit::Host parent, std::string name) {
    SceneObject& root = Kit::TouchArea(parent, std::move(name));
    auto& fitter =
        Kit::Picture(root, "Wallpaper", Placement::Fill(), Art("page")).GetObject().AddComponent<AspectRatioFitter>();
    // Keeps 16:9 and covers the parent, spilling over on one axis: a 1440 x 1080 parent gets a
    // picture of 1920 x 1080.
    fitter.aspectMode = AspectMode::EnvelopeParent;
    fitter.aspectRatio = 16.0f / 9;
    return root;
}

void Town(Kit::Host parent) {
    SceneObject& town = Kit::TouchArea(parent, "Town");
    Sky(town);
    // Nearer strips roll faster, which gives depth. The street comes last and reaches up to 282,
    // hiding the lower edges of the houses at 276 and the skyline at 280.
    TiledStrip(town, "skyline", StreetHeight, {1500, 450}, 40, Palette::White);
    TiledStrip(town, "houses", StreetHeight - 4, {1600, 350}, 170, Color::Hex(0xc9a6e0));
    TiledStrip(town, "street", -2, {480, StreetHeight + 4}, 420, Palette::White);
}

void Chase(Kit::Host parent, Vec2 offset) {
    SceneObject& stage = Kit::Node(parent, "Chase", Placement::At(Anchor::Bottom, offset, {}));
    GloomerFace(stage, "Flier", Placement::Centered({-560, 600}, Vec2(200)), 6);
    Pursuer(stage, "Third", {-520, 215}, 240, 1);
    Pursuer(stage, "Second", {-660, 24}, 230, 5);
    Pursuer(stage, "First", {-340, 56}, 330, 0);
    Hero(stage, {250, 64});
    Animate(stage, AnimatorController::Load("animations/home/Chase"));
}

Image& Logo(Kit::Host parent, const Placement& place) {
    Image& logo = Kit::Picture(parent, "Logo", place, Art("logo"));
    Kit::Pulse(logo, 0.025f);
    return logo;
}

Image& GloomerFace(Kit::Host parent, std::string name, const Placement& place, int gloomerId) {
    // The id is an index into the catalogue, checked by at(); a negative one becomes a huge index
    // and fails the same check.
    const Gloomer& gloomer = *Catalogues::Get().gloomers.Gloomers.at(static_cast<std::size_t>(gloomerId));
    Image& face = Kit::Picture(parent, std::move(name), place, gloomer.Img);
    Animate(face, gloomer.RuntimeAnimatorController);
    return face;
}

} // namespace gloomers::Scenery
