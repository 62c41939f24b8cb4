/*
 * Turns the shape entry of a model piece into a mesh. ReadPieceShape looks up the names of the
 * Readers table in the piece and passes the value it finds to that shape's reader. The value holds
 * the sizes or points, while modifiers such as sides, bevel and axis sit beside it in the piece
 * and are mostly read through Options, which also applies the level of detail. Shapes builds the
 * geometry in a fixed pose, and AlongAxis or Swapped then lays it along the chosen axis.
 */
#include "engine/render/model/PieceShape.h"

#include "engine/render/Geometry.h"
#include "engine/render/Shapes.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace gloomers {
namespace {

constexpr int MostSides = 64;
constexpr int FewestFarSides = 6;

/// A piece's options, lowered to the level of detail.
struct Options {
    // Only a reference, so an Options must not outlive the node it was made from.
    const JsonNode& piece;
    Detail detail;

    float Bevel() const { return detail == Detail::Far ? 0 : piece.Get("bevel", 0.0f); }

    // The range is checked before the count is lowered, so a bad value fails at both levels of
    // detail. Far halves the count but doesn't take it below six, or below the piece's own count
    // if that is smaller: 64 becomes 32, 8 becomes 6, and 4 stays 4.
    int Sides(int usual = Shapes::DefaultSides) const {
        const int sides = piece.Get("sides", usual);
        if (sides < 3 || sides > MostSides)
            piece["sides"].Fail(fmt::format("expected 3 to {}", MostSides));
        return detail == Detail::Far ? std::max(sides / 2, std::min(sides, FewestFarSides)) : sides;
    }

    int AxisOr(int usual) const { return piece.Has("axis") ? ReadAxis(piece["axis"]) : usual; }
};

Mesh Moved(const Mesh& mesh, const Mat4& matrix) {
    Mesh moved;
    moved.Append(mesh, matrix);
    return moved;
}

/// Lays a shape that stands along y along the piece's axis.
Mesh AlongAxis(const Mesh& mesh, const Options& options) {
    // Indexed by axis: a turn about z for x, none for y, and a turn about x for z.
    const Vec3 turns[] = {{0, 0, -90}, {0, 0, 0}, {90, 0, 0}};
    return Moved(mesh, glm::mat4_cast(Math::Euler(turns[options.AxisOr(1)])));
}

// Exchanges two coordinates by exchanging two columns of the identity: with axes 0 and 2, (1, 2,
// 3) becomes (3, 2, 1). This mirrors the mesh rather than turning it. Equal axes leave it as it
// is.
Mesh Swapped(const Mesh& mesh, int axis, int otherAxis) {
    Mat4 swap(1);
    std::swap(swap[axis], swap[otherAxis]);
    return Moved(mesh, swap);
}

template <class Point>
std::vector<Point> ReadPoints(const JsonNode& list, std::size_t fewest) {
    if (list.Size() < fewest)
        list.Fail(fmt::format("expected at least {} points", fewest));
    return list.AsList<Point>();
}

Mesh ReadBox(const JsonNode& value, const Options& options) {
    const Vec3 size = ReadSize(value);
    const Vec2 taper = options.piece.Get("taper", Vec2(1));
    const Vec2 lean = options.piece.Get("lean", Vec2(0));
    Mesh mesh = Shapes::Box(size, options.Bevel());
    // A box without height can't be sheared, as the steps below divide by the height; taper and
    // lean have no effect on it.
    if (size.y <= 0)
        return mesh;
    for (Vertex& vertex : mesh.vertices) {
        const Vec2 level(vertex.position.x, vertex.position.z);
        // How far this vertex would move at the very top. The factor on the next line scales it
        // from 0 at the bottom to 1 at the top: with height 2 and taper 0.5, x = 1 stays 1 at y =
        // -1 and becomes 0.5 at y = 1.
        const Vec2 shift = level * (taper - 1.0f) + lean;
        const Vec2 moved = level + shift * (vertex.position.y / size.y + 0.5f);
        vertex.position = {moved.x, vertex.position.y, moved.y};
        // Tilts the normal to stay at right angles to the slanted side. In the same example (1, 0,
        // 0) becomes (1, 0.25, 0) before it is normalized.
        vertex.normal.y -= glm::dot(Vec2(vertex.normal.x, vertex.normal.z), shift) / size.y;
        vertex.normal = glm::normalize(vertex.normal);
    }
    return mesh;
}

Mesh ReadWedge(const JsonNode& value, const Options&) {
    return Shapes::Wedge(ReadSize(value));
}

Mesh ReadSphere(const JsonNode& value, const Options& options) {
    // The unit sphere is turned first and scaled afterwards, so the size holds radii along the
    // piece's own x, y and z, whichever axis the poles lie on.
    return Moved(AlongAxis(Shapes::Sphere(1, options.Sides()), options), glm::scale(Mat4(1), ReadSize(value)));
}

Mesh ReadDome(const JsonNode& value, const Options& options) {
    return Moved(AlongAxis(Shapes::Dome(1, options.Sides()), options), glm::scale(Mat4(1), ReadSize(value)));
}

Mesh ReadCylinder(const JsonNode& value, const Options& options) {
    // Two numbers are a radius and a height, so [1, 2] becomes (1, 1, 2); three are the bottom
    // radius, the top radius and the height.
    const Vec3 size = value.Size() == 3 ? value.As<Vec3>() : Vec3(value.As<Vec2>().x, value.As<Vec2>());
    return AlongAxis(Shapes::Cylinder(size[0], size[1], size[2], options.Sides(), options.Bevel()), options);
}

Mesh ReadCone(const JsonNode& value, const Options& options) {
    const auto size = value.As<Vec2>();
    return AlongAxis(Shapes::Cylinder(size[0], 0, size[1], options.Sides()), options);
}

Mesh ReadCapsule(const JsonNode& value, const Options& options) {
    const auto size = value.As<Vec2>();
    return AlongAxis(Shapes::Capsule(size[0], size[1], options.Sides()), options);
}

Mesh ReadTorus(const JsonNode& value, const Options& options) {
    const auto radii = value.As<Vec2>();
    return AlongAxis(Shapes::Torus(radii[0], radii[1], options.Sides(), options.piece.Get("arc", 360.0f)), options);
}

Mesh ReadLathe(const JsonNode& value, const Options& options) {
    return AlongAxis(Shapes::Lathe(ReadPoints<Vec2>(value, 2), options.Sides()), options);
}

Mesh ReadExtrusion(const JsonNode& value, const Options& options) {
    const Mesh mesh = Shapes::Extrude(ReadPoints<Vec2>(value, 3), options.piece.Get<float>("depth"), options.Bevel());
    // The default axis is 2, for which the swap changes nothing.
    return Swapped(mesh, options.AxisOr(2), 2);
}

// The fourth number of a point is the tube's radius there. The path gives the direction, so "axis"
// isn't read.
Mesh ReadTube(const JsonNode& value, const Options& options) {
    return Shapes::Tube(ReadPoints<Vec4>(value, 2), options.Sides(Shapes::DefaultSides / 2));
}

Mesh ReadQuad(const JsonNode& value, const Options&) {
    return Shapes::Quad(value.As<Vec2>());
}

// A new shape needs a reader and an entry here. The order decides which of two shapes in one piece
// is reported.
constexpr std::pair<std::string_view, Mesh (*)(const JsonNode&, const Options&)> Readers[] = {
    {"box", ReadBox},           {"wedge", ReadWedge},       {"sphere", ReadSphere},   {"dome", ReadDome},
    {"cylinder", ReadCylinder}, {"cone", ReadCone},         {"capsule", ReadCapsule}, {"torus", ReadTorus},
    {"lathe", ReadLathe},       {"extrude", ReadExtrusion}, {"tube", ReadTube},       {"quad", ReadQuad}};

} // namespace

std::optional<Mesh> ReadPieceShape(const JsonNode& piece, Detail detail) {
    std::optional<Mesh> mesh;
    // The loop goes on after a match, so that a second shape is noticed instead of silently
    // ignored.
    for (const auto& [name, read] : Readers) {
        const auto value = piece.Find(name);
        if (value && mesh)
            value->Fail("a piece has at most one shape");
        if (value)
            mesh = read(*value, {piece, detail});
    }
    if (mesh && piece.Get("flat", false))
        mesh->Facet();
    return mesh;
}

int ReadAxis(const JsonNode& node) {
    return node.OneOf<int>({{"x", 0}, {"y", 1}, {"z", 2}});
}

Vec3 ReadSize(const JsonNode& node) {
    return node.IsNumber() ? Vec3(node.As<float>()) : node.As<Vec3>();
}

} // namespace gloomers
