#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace gloomers {

/// Blurs the 3D picture, as when the eye rests on a menu in front of it.
struct DepthOfField {
    bool active = true;
    /// 0 to 1.
    float strength = 1;
};

struct Bloom {
    /// The brightness above which light spills over.
    float threshold = 0.8f;
    float intensity = 0.6f;
};

struct Vignette {
    /// How much the corners are darkened, 0 to 1.
    float intensity = 0.35f;
};

/// Factors; one changes nothing.
struct ColorGrading {
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    Color filter{1, 1, 1, 1};
};

/// Effects on the finished 3D picture, below the UI. Enabled volumes are blended in order, each by its weight.
/// Any effect costs a pass over the whole screen.
class PostProcessVolume : public Component {
public:
    /// A volume that is not global acts while the camera is within `radius` of it.
    bool isGlobal = true;
    float radius = 10;
    float weight = 1;

    std::optional<DepthOfField> depthOfField;
    std::optional<Bloom> bloom;
    std::optional<Vignette> vignette;
    std::optional<ColorGrading> colorGrading;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
