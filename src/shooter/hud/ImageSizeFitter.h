#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Gives the image or raw image on its object the aspect of its picture, and keeps its diagonal.
class ImageSizeFitter : public Component {
public:
    void OnUpdate() override;

private:
    /// The first picture that it saw.
    Texture texture;
};

} // namespace gloomers::Ferrox
