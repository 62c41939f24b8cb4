#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gloomers {

enum class LightType { Sun, Point, Spot };

/// A sun and a spot shine along their object's forward axis. Of several suns, the one enabled last counts.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    /// A sun of 0.5 over an ambient light of 0.6 shows colours about as they are painted. Lamps want 1 to 2.
    float intensity = 1;
    /// Metres at which a point or spot light has faded to nothing.
    float range = 10;
    /// The whole width of a spot's cone, in degrees.
    float spotAngle = 50;
    /// A baked light casts shadows and costs nothing while playing, but must neither move nor change. Of the others,
    /// only the two that matter most shine on the map. The sun is always baked.
    bool baked = false;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
