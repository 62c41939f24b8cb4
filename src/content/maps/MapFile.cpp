/*
 * Reads a map's JSON document into a MapPlan. The constructor goes from the whole to the details:
 * allowed fields, size, height and weather first, then the paint library, and last the ground and
 * pieces that look things up in it. LayGround needs the plan's size, so that must be set before it
 * runs. The "match" section is allowed here but left unread for whoever calls Match.
 */
#include "content/maps/MapFile.h"

#include "content/maps/MapLibrary.h"
#include "content/maps/PieceReader.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr float LargestSide = 400;
constexpr float OutskirtsWidth = 400;
constexpr float DefaultHeight = 70;

void ReadWeather(const JsonNode& document, MapPlan& plan) {
    const JsonNode sky = document["sky"];
    sky.AllowOnly({"zenith", "horizon", "disc", "discRadius", "clouds", "cloudColor", "stars"});
    plan.sky.zenith = sky.Get<Color>("zenith");
    // One colour for the horizon, the sky's lower half and the fog, so that distant ground fades
    // into the sky without a visible edge.
    plan.sky.horizon = plan.sky.ground = plan.fog.color = sky.Get<Color>("horizon");
    sky.Read("disc", plan.sky.sunColor);
    sky.Read("discRadius", plan.sky.sunRadius);
    sky.Read("clouds", plan.sky.cloudCount);
    sky.Read("cloudColor", plan.sky.cloudColor);
    sky.Read("stars", plan.sky.starCount);

    const Vec2 fog = document.Get<Vec2>("fog");
    // Equal distances are refused too, as the fade needs some width.
    if (fog.x >= fog.y)
        document["fog"].Fail("expected where it starts, then where it ends");
    plan.fog.start = fog.x;
    plan.fog.end = fog.y;

    const JsonNode light = document["light"];
    light.AllowOnly({"sun", "intensity", "angles", "above", "below"});
    plan.sunColor = light.Get<Color>("sun");
    plan.sunIntensity = light.Get<float>("intensity");
    plan.sunAngles = light.Get<Vec2>("angles");
    plan.ambient = {light.Get<Color>("above"), light.Get<Color>("below")};
}

/// The ground of the playing field, and four strips around it that run out into the fog.
void LayGround(const JsonNode& document, const MapLibrary& library, MapPlan& plan) {
    const Paint ground = library.FindPaint(document["ground"]);
    plan.surfaces.push_back(
        {ground.ApplyTo(Shapes::Plane(plan.size)), Mat4{1}, ground.material, MapPlan::Lighting::Full});

    const auto outskirts = document.Find("outskirts");
    if (!outskirts)
        return;
    const Paint paint = library.FindPaint(*outskirts);
    for (int side = 0; side < 4; ++side) {
        // Odd sides are turned a quarter, so the field's width and depth change places for them.
        const Vec2 field = side % 2 == 0 ? plan.size : Vec2{plan.size.y, plan.size.x};
        const Quat turn = Math::Euler(0, 90.0f * static_cast<float>(side), 0);
        // Shifts each strip sideways so that it covers one corner and the four fit together like a
        // pinwheel without overlapping. For a field of 100 by 60, side 0 is centred on x = 200, z
        // = 230 and is 500 wide, covering x from -50 to 450 and z from 30 to 430.
        const Vec3 middle = turn * Vec3{OutskirtsWidth, 0, field.y + OutskirtsWidth} * 0.5f;
        plan.surfaces.push_back({paint.ApplyTo(Shapes::Plane({field.x + OutskirtsWidth, OutskirtsWidth})),
                                 Math::Compose(middle, turn, Vec3{1}), paint.material, MapPlan::Lighting::Backdrop});
    }
}

} // namespace

MapFile MapFile::Load(std::string_view sceneName) {
    return MapFile(Assets::LoadJson(fmt::format("maps/{}.json", sceneName)));
}

MapFile::MapFile(JsonNode mapDocument) : document(std::move(mapDocument)) {
    document.AllowOnly(
        {"size", "height", "sky", "fog", "light", "ground", "outskirts", "paints", "prefabs", "pieces", "match"});
    plan.size = ReadSize<Vec2>(document["size"]);
    if (plan.size.x > LargestSide || plan.size.y > LargestSide)
        document["size"].Fail(fmt::format("a side may be {} at most", LargestSide));
    plan.height = document.Has("height") ? ReadSize<float>(document["height"]) : DefaultHeight;
    ReadWeather(document, plan);

    MapLibrary library;
    // The shared library goes in first, because a later Add replaces names already known and the
    // map's own paints and prefabs should win.
    library.Add(Assets::LoadJson("maps/shared/library.json"));
    library.Add(document);
    LayGround(document, library, plan);
    ReadPieces(document["pieces"], library, plan);
}

} // namespace gloomers
