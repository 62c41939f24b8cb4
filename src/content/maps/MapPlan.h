#pragma once

#include "engine/physics/RoundedBox.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace gloomers {

class Model;

/// Everything that a map is made of, in world space, with its prefabs, copies and grids spelled out.
struct MapPlan {
    enum class Lighting {
        Full,
        NoShadow, ///< Catches shadows and casts none: floors and pictures.
        Backdrop  ///< Out of the player's reach, and lit without shadows.
    };

    struct Surface {
        SharedMesh mesh;
        Mat4 toWorld;
        Material material;
        Lighting lighting;
    };

    /// Water or lava: a level rectangle whose texture drifts.
    struct Stream {
        Mat4 toWorld;
        Vec2 size;
        Material material;
        Vec2 flow; ///< Metres a second.
    };

    /// A model that moves, and so is not baked.
    struct Mover {
        std::shared_ptr<const Model> model;
        Mat4 toWorld;
        float spin;   ///< Degrees a second about its own y axis.
        bool watches; ///< It turns to face the camera.
    };

    struct Lamp {
        Vec3 position;
        Color color;
        float range;
        float intensity;
    };

    struct Sign {
        std::string text;
        Vec3 position;
        Vec3 facing;
        float size;
        Color color;
    };

    struct Hazard {
        RoundedBox shape;
        float damage;
    };

    /// A way for bots onto a perch or off a ledge.
    struct Leap {
        Vec3 from;
        Vec3 to;
        bool bothWays;
    };

    /// Snow, embers or fireflies, drifting inside a box.
    struct Motes {
        Vec3 centre;
        Vec3 box;
        Color color;
        int count;
        float size;
        float rise; ///< Metres a second.
    };

    Vec2 size{0};     ///< The playing field, centred on the origin.
    float height = 0; ///< Nothing flies higher than this.
    SkySettings sky;
    FogSettings fog;
    AmbientLight ambient;
    Vec2 sunAngles{0}; ///< Degrees: the pitch and the heading of the light's way.
    Color sunColor;
    float sunIntensity = 0;

    std::vector<Surface> surfaces;
    std::vector<RoundedBox> solids;
    std::vector<Stream> streams;
    std::vector<Mover> movers;
    std::vector<Lamp> lamps;
    std::vector<Sign> signs;
    std::vector<Hazard> hazards;
    std::vector<Leap> leaps;
    std::vector<Motes> motes;
};

} // namespace gloomers
