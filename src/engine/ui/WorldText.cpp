/*
 * Lays out the label, skips it when the view cannot see it, and otherwise draws it through a
 * WorldPainter.
 */
#include "engine/ui/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/WorldPainter.h"

namespace gloomers {

void WorldText::Submit(DrawList& list) {
    // This comes before the test of visibility, whose radius is the text's whole diagonal: 3 by 4
    // metres at scale 1 give 5.
    layout.Update(text, style, {});
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    if (!list.Sees(transform.Position(), glm::length(layout.Size() * Vec2(scale))))
        return;

    WorldPainter painter(list, transform.Position());
    const View& view = list.GetView();
    painter.toWorld = faceCamera ? Math::Compose(transform.Position(), Math::LookRotation(view.forward, view.up), scale)
                                 : transform.LocalToWorld();
    painter.depthTest = depthTest;
    painter.DrawText(layout, color);
}

} // namespace gloomers
