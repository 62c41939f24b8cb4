#pragma once

#include "engine/render/Renderable.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace gloomers {

/// A label in the world, aligned about its object's origin. It reads rightly when seen along the object's +z, and
/// needs no canvas.
class WorldText : public Renderable {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    /// Its font size is in metres.
    TextStyle style{.fontSize = 0.5f, .outlineWidth = 0.08f};
    /// Turns to each camera, whatever the object's rotation.
    bool faceCamera = false;
    /// Off: shows through walls.
    bool depthTest = true;

    void Submit(DrawList& list) override;

private:
    TextLayout layout;
};

} // namespace gloomers
