#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// White meshes, centred on the origin. Round ones stand along y.
namespace gloomers::Shapes {

constexpr int DefaultSides = 12;

/// `bevel` rounds the edges off by that many metres.
Mesh Box(Vec3 size, float bevel = 0);
/// A ramp that fills the lower half of its box and rises towards +z.
Mesh Wedge(Vec3 size);
/// In the x-y plane, seen from -z.
Mesh Quad(Vec2 size);
/// In the x-z plane, seen from above.
Mesh Plane(Vec2 size);

Mesh Sphere(float radius, int sides = DefaultSides);
/// The upper half of a sphere, with its base at the origin.
Mesh Dome(float radius, int sides = DefaultSides);
/// A top radius of zero makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides = DefaultSides, float bevel = 0);
/// `height` includes both caps.
Mesh Capsule(float radius, float height, int sides = DefaultSides);
/// Lies in the x-z plane. An `arc` below 360 degrees starts at +x and runs towards +z.
Mesh Torus(float ringRadius, float tubeRadius, int sides = DefaultSides, float arc = 360);
/// Turns a profile of (radius, height) points, bottom to top, about y. Open ends are capped; sharp corners stay sharp.
Mesh Lathe(std::span<const Vec2> profile, int sides = DefaultSides);
/// A closed outline in the x-y plane, concave or not and in either direction, made `depth` thick along z.
Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A hose through points (x, y, z, radius), capped at both ends.
Mesh Tube(std::span<const Vec4> path, int sides = DefaultSides / 2);

} // namespace gloomers::Shapes
