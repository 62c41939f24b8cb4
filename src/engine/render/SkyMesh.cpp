/*
 * Builds the sky as one mesh of coloured triangles around the origin. BuildSkyMesh runs one
 * builder through dome, stars, sun and clouds, which append to the same mesh, so that later
 * triangles cover earlier ones. Stars, halo and clouds mix their colours with the gradient behind
 * them. Stars and clouds draw from one random sequence, so a change in the number of stars also
 * changes the clouds.
 */
#include "engine/render/SkyMesh.h"

#include "engine/core/RandomGenerator.h"
#include "engine/render/Geometry.h"

#include <algorithm>

namespace gloomers {
namespace {

using Geometry::FullTurn;

constexpr int DomeSides = 20;
constexpr int DiscSides = 20;

/// `bearing` and `elevation` in radians.
Vec3 Direction(float bearing, float elevation) {
    // Has length one. Bearing 0 points to +z and a quarter turn to +x.
    return {std::sin(bearing) * std::cos(elevation), std::sin(elevation), std::cos(bearing) * std::cos(elevation)};
}

class SkyBuilder {
public:
    explicit SkyBuilder(const SkySettings& sky) : sky(sky) {}

    void AddDome() {
        // Rings lie closest together just above the horizon, where the gradient changes fast: its
        // colour is exact only at the vertices.
        static constexpr float Elevations[] = {-90, -30, -8, 0, 4, 9, 15, 22, 31, 42, 60, 90};
        for (std::uint32_t ring = 0; ring < std::size(Elevations); ++ring) {
            for (std::uint32_t side = 0; side < DomeSides; ++side) {
                const Vec3 direction = Direction(FullTurn * float(side) / DomeSides, glm::radians(Elevations[ring]));
                const std::uint32_t here = Add(direction, Gradient(direction));
                // Counts from vertex zero, so the dome must come first in the mesh. The last side
                // wraps round: side 19 of ring 2 gets 40 + 0.
                const std::uint32_t next = ring * DomeSides + (side + 1) % DomeSides;
                if (ring > 0)
                    mesh.AddQuad(here, next, next - DomeSides, here - DomeSides);
            }
        }
    }

    void AddStars() {
        for (int star = 0; star < sky.starCount; ++star) {
            // Drawn in a statement of its own, because C++ does not fix the order in which the
            // arguments of a call are evaluated.
            const float bearing = random.Range(0.0f, FullTurn);
            // An even spread of the sine spreads the stars evenly over the area of the sky; 0.1
            // keeps them about 6 degrees above the horizon.
            const Vec3 direction = Direction(bearing, std::asin(random.Range(0.1f, 1.0f)));
            const float brightness = random.Range(0.35f, 1.0f);
            const Vec4 color = glm::mix(Gradient(direction), Vec4(1, 1, 0.92f, 1), brightness);
            AddDisc(direction, 0.0016f + 0.0018f * brightness, 4, color, [&](Vec3) { return color; });
        }
    }

    void AddSun(Vec3 toSun) {
        // The disc touches the unit sphere at its centre, so the tangent turns the angle into a
        // radius. This needs `toSun` to have length one.
        const float radius = std::tan(glm::radians(sky.sunRadius));
        const Vec4 color = sky.sunColor.Rgba();
        // The halo fades into the gradient at its rim, and goes in before the disc that covers its
        // middle.
        AddDisc(toSun, radius * 3.2f, DiscSides, glm::mix(Gradient(toSun), color, 0.6f),
                [&](Vec3 rim) { return Gradient(rim); });
        AddDisc(toSun, radius, DiscSides * 2, color, [&](Vec3) { return color; });
    }

    /// A row of half discs on one base line, highest in the middle.
    void AddCloud(int number) {
        // Each cloud keeps to its own sector: of 8 clouds, number 2 lies between 90 and 121.5
        // degrees.
        const float bearing = FullTurn * (float(number) + random.Range(0.0f, 0.7f)) / float(sky.cloudCount);
        const float elevation = glm::radians(number % 2 == 0 ? random.Range(7.0f, 16.0f) : random.Range(18.0f, 36.0f));
        const float size = random.Range(0.035f, 0.06f) * (0.7f + elevation);
        const Vec3 base = Direction(bearing, elevation);
        const Vec3 right = Geometry::Perpendicular(base) * size;
        const Vec3 up = glm::cross(base, right);
        const auto shade = [&](float height) {
            // The limit matters for the tallest puffs: at a height of 1.35 the sum would be 1.025.
            return glm::mix(Gradient(base), sky.cloudColor.Rgba(), std::min(1.0f, 0.62f + 0.3f * height));
        };
        const int puffs = 3 + number % 3;
        for (int puff = 0; puff < puffs; ++puff) {
            // Centres the row on the base: 3 puffs lie at -1, 0 and 1, and 4 at -1.5 to 1.5.
            const float along = float(puff) - float(puffs - 1) / 2;
            const float radius = (1.35f - 1.1f * std::abs(along) / float(puffs)) * random.Range(0.65f, 1.0f);
            const std::uint32_t centre = Add(base + right * along, shade(0));
            for (int step = 0; step <= DiscSides / 2; ++step) {
                const float angle = FullTurn * float(step) / DiscSides;
                const Vec2 rim = Vec2(std::cos(angle), std::sin(angle)) * radius;
                const std::uint32_t index = Add(base + right * (along + rim.x) + up * rim.y, shade(rim.y));
                if (step > 0)
                    mesh.AddTriangle(centre, index - 1, index);
            }
        }
    }

    Mesh mesh;

private:
    Vec4 Gradient(Vec3 direction) const {
        // Points of flat discs lie outside the unit sphere, hence the normalizing.
        const float height = glm::normalize(direction).y;
        // The ground colour is full from a height of -1/7, about 8 degrees down. Both branches
        // give the horizon colour at zero.
        if (height < 0)
            return glm::mix(sky.horizon.Rgba(), sky.ground.Rgba(), std::min(1.0f, -height * 7));
        return glm::mix(sky.zenith.Rgba(), sky.horizon.Rgba(), std::pow(1 - std::min(height, 1.0f), 3.0f));
    }

    std::uint32_t Add(Vec3 position, Vec4 color) {
        return mesh.AddVertex({.position = position, .color = Geometry::ToColor(color)});
    }

    template <class RimColor>
    void AddDisc(Vec3 direction, float radius, std::uint32_t sides, Vec4 color, RimColor rimColor) {
        const Vec3 right = Geometry::Perpendicular(direction) * radius;
        const Vec3 up = glm::cross(direction, right);
        const std::uint32_t centre = Add(direction, color);
        for (std::uint32_t side = 0; side < sides; ++side) {
            const float angle = FullTurn * float(side) / float(sides);
            const Vec3 rim = direction + right * std::cos(angle) + up * std::sin(angle);
            // Rim vertices must follow the centre without a gap. With 4 sides the last triangle is
            // centre, centre + 4, centre + 1.
            mesh.AddTriangle(centre, Add(rim, rimColor(rim)), centre + 1 + (side + 1) % sides);
        }
    }

    const SkySettings& sky;
    /// Always the same numbers, so that a sky always looks the same.
    RandomGenerator random{7};
};

} // namespace

Mesh BuildSkyMesh(const SkySettings& sky, Vec3 toSun) {
    SkyBuilder builder(sky);
    builder.AddDome();
    builder.AddStars();
    if (sky.sunRadius > 0)
        builder.AddSun(toSun);
    for (int cloud = 0; cloud < sky.cloudCount; ++cloud)
        builder.AddCloud(cloud);
    return std::move(builder.mesh);
}

} // namespace gloomers
