/*
 * Turns furnishing pieces such as props, lamps and signs into entries of the map's plan. Each
 * function takes a piece and the value of one of its fields, reads any further settings from the
 * piece's node, and hands world-space data to the plan. Nothing enters the scene until BuildMap
 * walks the plan's lists.
 */
#include "content/maps/PieceKinds.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace gloomers::PieceKinds {
namespace {

/// Pictures and signs stand this far off their wall.
constexpr float WallGap = 0.05f;
constexpr float StreamLift = 0.08f;
constexpr int MostMotes = 500;

} // namespace

void Prop(const Piece& piece, const JsonNode& name) {
    const std::string path = "models/props/" + name.As<std::string>();
    if (!Assets::Exists(path + ".json"))
        name.Fail("there is no model \"" + path + "\"");
    const auto model = Model::Load(path);
    // The presence of either field decides, not its value: a "spin" of 0 also makes a mover, which
    // skips the paint and lighting below.
    if (piece.node.Has("spin") || piece.node.Has("watches")) {
        piece.plan.movers.push_back(
            {model, piece.toWorld, piece.node.Get("spin", 0.0f), piece.node.Get("watches", false)});
        return;
    }

    // A model keeps its own colours unless it is given a paint by name.
    const Color tint = piece.node.Has("paint") ? piece.paint.material.color : Colors::White;
    const auto lighting = piece.isBackdrop ? MapPlan::Lighting::Backdrop : MapPlan::Lighting::Full;
    // A still model is flattened into one surface for each part, fixed at its joint's rest pose.
    for (std::size_t joint = 0; joint < model->joints.size(); ++joint) {
        for (const Model::Part& part : model->joints[joint].parts) {
            Material material = model->slots[part.slot].material;
            material.color = material.color * tint;
            piece.plan.surfaces.push_back({part.mesh, piece.toWorld * model->RestMatrix(joint), material, lighting});
        }
    }
}

void Picture(const Piece& piece, const JsonNode& name) {
    const Vec2 size = ReadSize<Vec2>(piece.node["size"]);
    // Lifted by half its height, so a picture 2 high moves up by 1. This is a copy, so the paint
    // set below leaves the caller's piece as it was.
    Piece picture = piece.Moved({0, size.y / 2, WallGap}, {0, 180, 0});
    picture.paint = {{.mainTexture = ReadTexture(name, "decals")}, piece.node.Get("glow", 0.0f)};
    // In a mirrored copy it is flipped back, so that it still reads.
    if (glm::determinant(piece.toWorld) < 0)
        picture.toWorld *= Math::Compose({}, {}, {-1, 1, 1});
    picture.Draw(Shapes::Quad(size), MapPlan::Lighting::NoShadow);
}

void Sign(const Piece& piece, const JsonNode& text) {
    // Just a position and a direction are kept, so the text isn't reversed in a mirrored copy.
    piece.plan.signs.push_back({text.As<std::string>(), piece.Moved(Axis::Forward * WallGap).Position(),
                                piece.toWorld[2], ReadSize<float>(piece.node["size"]), piece.paint.material.color});
}

void Lamp(const Piece& piece, const JsonNode& color) {
    // A backdrop's lamp is dropped without its fields being read.
    if (!piece.isBackdrop)
        piece.plan.lamps.push_back({piece.Position(), color.As<Color>(), ReadSize<float>(piece.node["range"]),
                                    piece.node.Get("intensity", 1.0f)});
}

void Stream(const Piece& piece, const JsonNode& size) {
    Material material = piece.paint.material;
    // ReadPaint sets a tile size just for paints with a texture, and AddStream divides by it.
    if (material.tile <= 0)
        piece.node.Fail("a stream needs a paint with a texture");
    material.shading = Shading::Unlit;
    piece.plan.streams.push_back(
        {piece.Moved(Axis::Up * StreamLift).toWorld, ReadSize<Vec2>(size), material, piece.node.Get<Vec2>("flow")});
}

void Hurt(const Piece& piece, const JsonNode& size) {
    const Vec3 box = ReadSize<Vec3>(size);
    // Lifted by half its height to stand on the piece's place: a box 2 high is centred 1 above it.
    piece.plan.hazards.push_back(
        {piece.Moved(Axis::Up * (box.y / 2)).WorldBox(box), ReadSize<float>(piece.node["damage"])});
}

void Leap(const Piece& piece, const JsonNode& landing) {
    // The landing is given in the piece's own space, so it turns, scales and mirrors along with
    // the copy.
    piece.plan.leaps.push_back(
        {piece.Position(), piece.Moved(landing.As<Vec3>()).Position(), piece.node.Get("bothWays", true)});
}

void Motes(const Piece& piece, const JsonNode& box) {
    const Vec3 size = ReadSize<Vec3>(box);
    // The lift is added in world space and the size is passed on as read, so the piece's turn and
    // scale don't affect the box. A count outside 1 to 500 is clamped, not refused.
    piece.plan.motes.push_back({piece.Position() + Axis::Up * (size.y / 2), size, piece.paint.material.color,
                                std::clamp(piece.node.Get<int>("count"), 1, MostMotes),
                                ReadSize<float>(piece.node["size"]), piece.node.Get("rise", 0.0f)});
}

} // namespace gloomers::PieceKinds
