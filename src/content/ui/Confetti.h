#pragma once

#include "engine/ui/Graphic.h"

namespace gloomers {

/// Scraps of paper that tumble down through the rectangle, on real time, from whenever it is shown.
class Confetti : public Graphic {
public:
    void OnEnable() override { age = 0; }
    void OnUpdate() override;
    void Paint(Painter& painter, const RectTransform& rect) override;

private:
    float age = 0;
};

} // namespace gloomers
