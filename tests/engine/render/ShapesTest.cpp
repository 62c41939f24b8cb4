/*
 * Measures the volume of shapes from their triangles and compares it with the value known from
 * geometry, to within 0.6 percent. A hole or a face turned inwards changes the sum, so one number
 * checks the whole surface.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Geometry.h"

#include <gtest/gtest.h>

namespace gloomers {
namespace {

/// Right only for a closed mesh whose fronts all face outwards. Measured from a point off centre, so that a hole shows.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. Faces turned away from the origin add and faces turned towards it subtract, which
    // leaves the inside.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(RenderShapes, AreClosedAndFaceOutwards) {
    constexpr int Fine = 64;
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec2> cup{{2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}};
    // A cylinder of Pi * 4 * 2 less a hollow of Pi * 1 * 1 leaves Pi * 7.
    const std::vector<Vec4> pipe{{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 3, 1}};
    Mesh mirrored;
    // A mirroring scale turns triangles inside out unless their order is reversed, and the volume
    // would then come out as -6.
    mirrored.Append(Shapes::Wedge({1, 2, 3}), Math::Compose({}, {}, {-2, 1, 1}));
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {{"box", Shapes::Box({1, 2, 3}), 6},
                 {"bevelled box", Shapes::Box({2, 2, 2}, 0.2f), 7.563f},
                 {"mirrored wedge", mirrored, 6},
                 {"sphere", Shapes::Sphere(1, Fine), Math::Pi * 4 / 3},
                 {"dome", Shapes::Dome(1, Fine), Math::Pi * 2 / 3},
                 {"cone", Shapes::Cylinder(1, 0, 3, Fine), Math::Pi},
                 {"capsule", Shapes::Capsule(1, 4, Fine).Facet(), Math::Pi * 10 / 3},
                 {"concave extrusion", Shapes::Extrude(clockwiseEll, 2), 6},
                 {"bevelled extrusion", Shapes::Extrude(clockwiseEll, 2, 0.1f), 5.92f},
                 {"hollow lathe", Shapes::Lathe(cup, Fine), Math::Pi * 7},
                 {"tube", Shapes::Tube(pipe, Fine), Math::Pi * 3}};
    for (const auto& shape : cases)
        EXPECT_NEAR(Volume(shape.mesh), shape.volume, shape.volume * 0.006f) << shape.name;
}

} // namespace
} // namespace gloomers
