/*
 * Turns the map's building pieces into meshes to draw and simple solids to collide with. Each
 * public function reads its measures from the JSON node and builds around the piece's origin,
 * which lies at the base of the shape. Sloped and round shapes are drawn exactly but made solid
 * from boxes: BlockSlope serves ramps, stairs and both halves of a roof, and BlockPrism serves
 * cylinders and cones layer by layer. Floor only draws, while Block and Post only add solids. Wall
 * cuts its stretches at the gaps listed in the node and builds the rest from boxes.
 */
#include "content/maps/Copies.h"
#include "content/maps/PieceKinds.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gloomers::PieceKinds {
namespace {

/// Floors lie this far above what they cover, so that the two never flicker.
constexpr float FloorLift = 0.03f;
// Also the height of the filling steps under a slope, so a slope no higher than this gets the slab
// alone.
constexpr float SlabThickness = 0.6f;
constexpr float StepRise = 0.34f;
constexpr int MostSteps = 200;
constexpr int DefaultSides = 12;
constexpr int MostSides = 32;
constexpr float DefaultGapHeight = 4.2f;

// Rounds up, so that a step is no higher than the given rise until the limit of 200 is reached. A
// height of 0 still gives one step, which keeps later divisions by the count valid.
int StepsIn(float height, float rise) {
    return std::clamp(Math::CeilToInt(height / rise), 1, MostSteps);
}

/// A slab that carries the slope, on boxes that fill the room beneath it.
void BlockSlope(const Piece& piece, Vec3 size) {
    // The slope climbs towards +Z. A size of 3 high and 4 deep gives about 36.9 degrees and a slab
    // 5 long.
    const float degrees = std::atan2(size.y, size.z) * Math::Rad2Deg;
    // Raised to the middle of the slope and tilted first, then lowered by half its thickness along
    // its own axis, so that the slab's upper face lies on the slope.
    piece.Moved(Axis::Up * (size.y / 2), {-degrees, 0, 0})
        .Moved(Axis::Down * (SlabThickness / 2))
        .Block({size.x, SlabThickness, std::hypot(size.y, size.z)});

    const int steps = StepsIn(size.y, SlabThickness);
    for (int step = 1; step < steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        // The factor 0.9 keeps each box's front edge under the slope. With 3 high and 4 deep there
        // are 5 steps: the first box is 0.54 high and begins where the slope has reached 0.6.
        const float height = size.y * share * 0.9f;
        piece.Moved({0, height / 2, size.z * share / 2}).Block({size.x, height, size.z * (1 - share)});
    }
}

/// An even number, so that boxes can match the outline.
int ReadSides(const Piece& piece) {
    const int sides = piece.node.Get("sides", DefaultSides);
    if (sides < 4 || sides > MostSides || sides % 2 != 0)
        piece.node["sides"].Fail("expected an even number from 4 to 32");
    return sides;
}

/// One box for each pair of opposite sides.
void BlockPrism(const Piece& piece, float radius, float height, int sides) {
    // With 6 sides and a radius of 1, three boxes of 1.73 by 1 are turned by 0, 60 and 120 degrees
    // and together fill the hexagon. With 4 sides one box is already the whole square, and a
    // second would only repeat it.
    const float halfAngle = Math::Pi / static_cast<float>(sides);
    for (int side = 0; side < (sides == 4 ? 1 : sides / 2); ++side) {
        piece.Moved(Axis::Up * (height / 2), Axis::Up * (static_cast<float>(side) * 2 * halfAngle * Math::Rad2Deg))
            .Block({2 * radius * std::cos(halfAngle), height, 2 * radius * std::sin(halfAngle)});
    }
}

/// A tapering shape is solid in layers, each as wide as the shape is at its middle.
void AddLathed(const Piece& piece, float bottom, float top, float height) {
    const int sides = ReadSides(piece);
    Mesh mesh = Shapes::Cylinder(bottom, top, height, sides);
    // Few sides should look like flat faces; with more than 8 the shading stays smooth and the
    // shape looks round.
    if (sides <= 8)
        mesh.Facet();
    piece.Moved(Axis::Up * (height / 2)).Draw(mesh);

    // Layers depend on the change in radius and not on the height, so a straight cylinder is a
    // single layer. A cone of radius 4 and height 6 gets 3 layers with radii of about 3.33, 2 and
    // 0.67.
    const int layers = StepsIn(std::abs(top - bottom), 1.5f);
    const float rise = height / static_cast<float>(layers);
    for (int layer = 0; layer < layers; ++layer) {
        const float base = rise * static_cast<float>(layer);
        BlockPrism(piece.Moved(Axis::Up * base), Math::Lerp(bottom, top, (base + rise / 2) / height), rise, sides);
    }
}

/// The gaps whose middles lie on a stretch of wall, as ranges of distance from its start, in order.
std::vector<Vec2> GapsAlong(const Piece& piece, Vec3 start, Vec3 end) {
    std::vector<Vec2> ranges;
    const auto gaps = piece.node.Find("gaps");
    for (const Vec3& gap : gaps ? gaps->AsList<Vec3>() : std::vector<Vec3>{}) {
        // A gap is written as x, z and width, so its second number is a depth on the map and not a
        // height.
        const Vec3 middle{gap.x, 0, gap.y};
        const float along = glm::distance(start, middle);
        // A point is on the stretch if going through it is no detour, within a small tolerance. On
        // a stretch 10 long, a gap 2 wide with its middle at 4 becomes the range 3 to 5; gaps
        // elsewhere are left to other stretches.
        if (along + glm::distance(middle, end) < glm::distance(start, end) + 1e-3f)
            ranges.emplace_back(along - gap.z / 2, along + gap.z / 2);
    }
    // Wall goes through the gaps from start to end and relies on this order.
    std::ranges::sort(ranges, {}, [](Vec2 range) { return range.x; });
    return ranges;
}

} // namespace

void Box(const Piece& piece, const JsonNode& size) {
    piece.Box(ReadSize<Vec3>(size));
}

// A single number is the radius of a many-sided disc, a pair is a rectangle. Neither adds anything
// solid.
void Floor(const Piece& piece, const JsonNode& size) {
    const Piece lifted = piece.Moved(Axis::Up * FloorLift);
    if (size.IsNumber()) {
        const int sides = ReadSides(piece);
        Mesh disc;
        for (int corner = 0; corner < sides; ++corner) {
            // The half step turns the outline so that a floor with 4 sides lies square to the
            // axes, with corners at 45, 135, 225 and 315 degrees.
            const float yaw = 360 * (static_cast<float>(corner) + 0.5f) / static_cast<float>(sides);
            disc.AddVertex({.position = Math::Euler(0, yaw, 0) * Axis::Forward * ReadSize<float>(size)});
            // A fan from the first corner: triangles start with the third corner, so 12 sides give
            // 10 of them.
            if (corner >= 2)
                disc.AddTriangle(0, corner - 1, corner);
        }
        lifted.Draw(disc, MapPlan::Lighting::NoShadow);
    } else {
        lifted.Draw(Shapes::Plane(ReadSize<Vec2>(size)), MapPlan::Lighting::NoShadow);
    }
}

void Ramp(const Piece& piece, const JsonNode& size) {
    const Vec3 box = ReadSize<Vec3>(size);
    // The wedge is centred on its middle and has to be raised by half its height. BlockSlope gets
    // the piece unmoved, since it does its own raising.
    piece.Moved(Axis::Up * (box.y / 2)).Draw(Shapes::Wedge(box));
    BlockSlope(piece, box);
}

void Stairs(const Piece& piece, const JsonNode& size) {
    const Vec3 box = ReadSize<Vec3>(size);
    const int steps = StepsIn(box.y, StepRise);
    // Depth and height of one step. A box 2 high and 4 deep gets 6 steps, each about 0.67 deep and
    // 0.33 high.
    const Vec2 step = Vec2{box.z, box.y} / static_cast<float>(steps);
    std::vector<Vec2> outline{{box.z / 2, 0}};
    for (int i = 0; i < steps; ++i) {
        // The outline is a side view, with depth as its x. Each step adds its foot and the top of
        // its riser, and the point after the loop closes the back.
        const Vec2 foot = Vec2{-box.z / 2, 0} + step * static_cast<float>(i);
        outline.insert(outline.end(), {foot, foot + Vec2{0, step.y}});
    }
    outline.emplace_back(box.z / 2, box.y);
    // Turns the side view so that its depth runs along the piece's Z and the extrusion along its
    // width.
    piece.Moved({}, {0, -90, 0}).Draw(Shapes::Extrude(outline, box.x));
    // Solid as a smooth slope through the inner corners of the steps, so that movement meets no
    // edges.
    BlockSlope(piece, box);
}

void Roof(const Piece& piece, const JsonNode& size) {
    const Vec3 box = ReadSize<Vec3>(size);
    const std::array<Vec2, 3> gable{{{-box.x / 2, 0}, {box.x / 2, 0}, {0, box.y}}};
    piece.Draw(Shapes::Extrude(gable, box.z));
    // Each half is a slope turned to climb towards the ridge. A roof 8 wide gets halves centred 2
    // to either side, each 4 deep; the roof's length becomes their width.
    for (const float side : {-1.0f, 1.0f})
        BlockSlope(piece.Moved({side * box.x / 4, 0, 0}, {0, side * -90, 0}), {box.z, box.y, box.x / 2});
}

void Cylinder(const Piece& piece, const JsonNode& size) {
    // Two numbers are radius and height, three are bottom radius, top radius and height.
    if (size.Size() == 2) {
        const Vec2 even = ReadSize<Vec2>(size);
        AddLathed(piece, even.x, even.x, even.y);
    } else {
        const Vec3 tapering = ReadSize<Vec3>(size);
        AddLathed(piece, tapering.x, tapering.y, tapering.z);
    }
}

void Cone(const Piece& piece, const JsonNode& size) {
    const Vec2 cone = ReadSize<Vec2>(size);
    AddLathed(piece, cone.x, 0, cone.y);
}

// Builds a wall along a line of corners. Size is thickness and height, and above each gap the wall
// goes on from gapHeight to its full height.
void Wall(const Piece& piece, const JsonNode& corners) {
    const Vec2 size = ReadSize<Vec2>(piece.node["size"]);
    const float gapHeight = piece.node.Get("gapHeight", DefaultGapHeight);
    std::vector<Vec3> points;
    for (const JsonNode& corner : corners.Items())
        points.push_back(ReadPlace(corner));
    if (points.size() < 2)
        corners.Fail("expected two corners or more");

    // Repeating the first corner at the end closes the wall, so its first and last stretches meet
    // in a corner like the others.
    const bool isClosed = points.front() == points.back();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 way = points[i + 1] - points[i];
        // Puts the origin at the stretch's first corner with Z along the stretch, so that
        // distances from GapsAlong can be used directly.
        const Piece run = piece.Moved(points[i], Axis::Up * (std::atan2(way.x, way.z) * Math::Rad2Deg));
        // Skips parts without length, as when a gap reaches past the start or overlaps another,
        // and the part above a gap when the wall is no higher than the gap.
        const auto build = [&](float from, float to, float base) {
            if (to > from && size.y > base)
                run.Moved({0, base, (from + to) / 2}).Box({size.x, size.y - base, to - from});
        };
        // Each stretch fills the corner at its end and leaves the one at its start, so that none overlap.
        float from = i > 0 || isClosed ? size.x / 2 : 0;
        // A stretch 10 long and 5 high with a gap from 3 to 5 becomes wall from 0 to 3, a piece
        // 0.8 high above the gap, and wall from 5 on.
        for (const Vec2& gap : GapsAlong(piece, points[i], points[i + 1])) {
            build(from, gap.x, 0);
            build(gap.x, gap.y, gapHeight);
            from = gap.y;
        }
        // Half the thickness is added where another stretch follows. At 0.4 thick, this stretch
        // runs 0.2 past the corner and the next starts 0.2 after it.
        build(from, glm::length(way) + (i + 2 < points.size() || isClosed ? size.x / 2 : 0), 0);
    }
}

void Block(const Piece& piece, const JsonNode& size) {
    const Vec3 box = ReadSize<Vec3>(size);
    piece.Moved(Axis::Up * (box.y / 2)).Block(box);
}

void Post(const Piece& piece, const JsonNode& size) {
    const Vec2 post = ReadSize<Vec2>(size);
    // Checked here because the capsule goes straight into the plan's list of solids.
    if (!piece.isSolid || piece.isBackdrop)
        return;
    // Its lower cap is sunk into the floor, so that nothing wedges under it.
    const Vec3 neck = piece.Moved(Axis::Up * std::max(post.y - post.x, 0.0f)).Position();
    // The neck is one radius below the top, so that the cap ends at the full height: radius 0.5
    // and height 3 put it at 2.5. A post lower than its radius becomes a ball. The radius is
    // scaled by the piece's X axis, as the two end points are already in world space.
    piece.plan.solids.push_back(
        RoundedBox::Capsule(piece.Position(), neck, post.x * glm::length(Vec3(piece.toWorld[0]))));
}

} // namespace gloomers::PieceKinds
