#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gloomers {

struct SkySettings {
    Color zenith{0.18f, 0.48f, 0.95f, 1};
    Color horizon{0.75f, 0.9f, 1, 1};
    Color ground{0.75f, 0.9f, 1, 1};
    /// The disc where the sun light comes from: a moon, at night. Its radius is in degrees; zero hides it.
    Color sunColor{1, 0.97f, 0.8f, 1};
    float sunRadius = 4;
    int cloudCount = 14;
    Color cloudColor{1, 1, 1, 1};
    int starCount = 0;

    bool operator==(const SkySettings&) const = default;
};

/// Thickens evenly from `start` to `end`, in metres from the camera.
struct FogSettings {
    bool enabled = true;
    Color color{0.75f, 0.9f, 1, 1};
    float start = 40;
    float end = 260;
};

/// The light that comes from all around: `sky` on what faces up, `ground` on what faces down.
struct AmbientLight {
    Color sky{0.58f, 0.61f, 0.7f, 1};
    Color ground{0.5f, 0.46f, 0.46f, 1};
};

/// A scene's sky, fog and ambient light. The one enabled last counts; without any there is the default ambient
/// light and no fog. Static geometry keeps the ambient light that it was baked with.
class Environment : public Component {
public:
    SkySettings sky;
    FogSettings fog;
    AmbientLight ambient;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
