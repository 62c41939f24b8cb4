/*
 * Builds a mesh for a sprite or a shaped box, cuts it down to the filled share and hands it to the
 * painter. Straight fills work from a smaller box, while a radial fill cuts a sector out of the
 * finished mesh.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/RoundedBox.h"

#include <algorithm>
#include <array>

namespace gloomers {

void Image::Paint(Painter& painter, const RectTransform& rect) {
    // Without a fill method the amount is ignored, so an amount of 0 still draws the whole image.
    const float share = fillMethod == FillMethod::None ? 1 : Math::Clamp01(fillAmount);
    if (share <= 0 || rect.LocalRect().IsEmpty())
        return;

    UiMesh mesh;
    const Rect box = sprite ? SpriteBox(rect.LocalRect()) : rect.LocalRect();
    const Rect part = FilledPart(box);
    if (sprite) {
        AddSprite(mesh, box);
        // The sprite is laid out over the whole box and then cut, so a partial fill hides some of
        // it instead of squeezing it. A plain box is built at the smaller size and keeps its
        // rounded corners.
        if (part != box)
            mesh.KeepSide(part.max, fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    } else {
        AddRoundedBox(mesh, part, shape, color, painter.PixelSize());
    }
    if (fillMethod == FillMethod::Radial && share < 1)
        mesh.KeepSector(box.Center(), share);
    painter.DrawMesh(mesh, sprite.GetTexture());
}

Rect Image::SpriteBox(const Rect& box) const {
    if (!preserveAspect)
        return box;
    const Vec2 pixels(sprite.Width(), sprite.Height());
    // The smaller ratio fits both sides: 200 by 100 pixels in a 100 by 100 box scale by 0.5 to 100
    // by 50, centred.
    const Vec2 size = pixels * std::min(box.Width() / pixels.x, box.Height() / pixels.y);
    return Rect::FromSize(box.Center() - size / 2.0f, size);
}

Rect Image::FilledPart(const Rect& box) const {
    Rect part = box;
    // An amount of 0.25 on a box from 0 to 200 ends it at 50. Amounts of 0 or less never get here,
    // as Paint returns first.
    if (fillAmount < 1 && fillMethod == FillMethod::Horizontal)
        part.max.x = Math::Lerp(box.min.x, box.max.x, fillAmount);
    if (fillAmount < 1 && fillMethod == FillMethod::Vertical)
        part.max.y = Math::Lerp(box.min.y, box.max.y, fillAmount);
    return part;
}

void Image::AddSprite(UiMesh& mesh, const Rect& box) const {
    if (sliceBorder == Vec4(0)) {
        mesh.AddRect(box.min, box.max, sprite.TextureUv({0, 0}), sprite.TextureUv({1, 1}), color);
        return;
    }
    const Vec2 low(sliceBorder.x, sliceBorder.y);
    const Vec2 high(sliceBorder.z, sliceBorder.w);
    // Margins that don't fit shrink together: 30 and 30 in a width of 40 become 20 each, so the
    // inner lines meet but never cross. Where they fit, the factor is 1.
    const Vec2 squeeze = box.Size() / glm::max(low + high, box.Size());
    const Vec2 pixels(sprite.Width(), sprite.Height());
    const std::array lines{box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
    // The texture lines are not squeezed, so shrunken margins still show all their pixels.
    const std::array uvs{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            mesh.AddRect({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y},
                         sprite.TextureUv({uvs[column].x, uvs[row].y}),
                         sprite.TextureUv({uvs[column + 1].x, uvs[row + 1].y}), color);
}

} // namespace gloomers
