#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace gloomers {
struct Material;
} // namespace gloomers

namespace gloomers::Ferrox {

/// After a delay, fades the mesh on its object to clear black.
class MeshFade : public Component {
public:
    float fadeDelay = 0;
    float roughness = 10;
    bool Fading = false;

    void Fade() { Fading = true; }

    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Material> material;
};

} // namespace gloomers::Ferrox
