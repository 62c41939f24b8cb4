/*
 * Sizes the rectangle from its parent's: the ratio turns the parent's width into a height, and the
 * mode picks between that and the parent's own height.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gloomers {

void AspectRatioFitter::ApplyLayout() {
    const Transform* parent = GetTransform().Parent();
    if (aspectMode == AspectMode::None || !(aspectRatio > 0) || !parent)
        return;
    const Vec2 room = RectTransform::Of(parent->GetObject()).Size();
    // At ratio 2 in a 300 by 100 parent the heights are 100 and 150: fitting gives 200 by 100,
    // enveloping 300 by 150.
    const auto [fitting, enveloping] = std::minmax({room.y, room.x / aspectRatio});
    const float height = aspectMode == AspectMode::FitInParent ? fitting : enveloping;
    RectTransform::Of(GetObject()).SetPlacement(Placement::Centered({}, {height * aspectRatio, height}));
}

} // namespace gloomers
