#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "match/props/VelkoStudio.h"

#include <memory>
#include <vector>

namespace gloomers {

/// How one texture of one material scrolls, or flips through frames.
struct AnimatedTexture {
    static constexpr int NoTexture = -1;

    int matIndex = 0;
    VelkoStudioTexture texture = VelkoStudioTexture::MainTexture;
    Vec2 speed{0}; ///< Repeats of the texture in a second.
    bool pingPong = false;
    float frequency = 0; ///< Of the swing to and fro, in radians a second.
    int FPS = 0;
    std::vector<Texture> frames;

    bool isTriplanar = false;
    int textureID = NoTexture; ///< The slot that is animated; none for an entry that is skipped.
    Vec2 currentUV{0};
    int currentFrame = 0;
    float currentFrameTime = 0;
};

/// Animates the textures of the mesh renderers on its object, whose materials are numbered in their order.
class VelkoStudioAnimateTexture : public Component {
public:
    std::vector<AnimatedTexture> texturesToAnimate;

    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<Material>> mats;
};

} // namespace gloomers
