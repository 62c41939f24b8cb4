#include "engine/ui/draw/RoundedBox.h"

#include <algorithm>
#include <array>

namespace gloomers {
namespace {

constexpr Color LipTint{0.62f, 0.62f, 0.7f, 1};
constexpr float GlossMargin = 5;
/// An inner radius that leaves no hole.
constexpr float NoHole = -1;

struct Gradient {
    Color top;
    Color bottom;
};

struct Box {
    Rect rect;
    float radius = 0;

    float HalfThickness() const { return std::min(rect.Width(), rect.Height()) / 2; }
    Box Inset(float by) const {
        by = std::min(by, HalfThickness());
        return {{rect.min + by, rect.max - by}, std::max(radius - by, 0.0f)};
    }
};

/// Adds the box as three by three cells, of which the shader rounds the corners. With a `ringWidth`, only a band along
/// the edge is left.
void AddCells(UiMesh& mesh, const Box& box, Gradient paint, float pixel, float ringWidth = 0) {
    if (box.rect.IsEmpty())
        return;
    const bool isRing = ringWidth > 0;
    const float radius = std::min(std::max(box.radius, ringWidth + pixel), box.HalfThickness());
    const float toPixels = pixel > 0 ? 1 / pixel : 0;
    const float reach = radius + pixel / 2;
    const Vec2 radii{isRing ? (radius - ringWidth) * toPixels : NoHole, radius * toPixels};
    const Vec2 low = box.rect.min + radius;
    const Vec2 high = box.rect.max - radius;
    const std::array lines{low - reach, low, high, high + reach};
    const std::array offsets{-reach * toPixels, 0.0f, 0.0f, reach * toPixels};

    const auto corner = [&](std::size_t column, std::size_t row) -> UiVertex {
        const float height = (lines[row].y - box.rect.min.y) / box.rect.Height();
        return {{lines[column].x, lines[row].y},
                {offsets[column], offsets[row]},
                Math::Lerp(paint.bottom, paint.top, height),
                radii};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const bool isFlat = lines[column].x >= lines[column + 1].x || lines[row].y >= lines[row + 1].y;
            if (isFlat || (isRing && row == 1 && column == 1))
                continue;
            mesh.AddQuad(corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row));
        }
    }
}

void AddGloss(UiMesh& mesh, const Box& face, float strength, float pixel) {
    Box band = face.Inset(GlossMargin);
    const Color light{1, 1, 1, strength};
    const bool isDisc = band.radius >= std::max(band.rect.Width(), band.rect.Height()) * 0.4f;
    if (!isDisc)
        band.rect.min.y = band.rect.Center().y;
    AddCells(mesh, band, {light, light.WithAlpha(isDisc ? 0 : strength * 0.4f)}, pixel);
}

} // namespace

void AddRoundedBox(UiMesh& mesh, const Rect& rect, const ShapeStyle& style, Color color, float pixel) {
    Box box{rect};
    box.radius = pixel > 0 ? std::min(style.cornerRadius, box.HalfThickness()) : 0;
    const Gradient paint{color, color * style.bottomTint};

    mesh.rounded = box.radius > 0 || style.outlineWidth > 0 || style.ringWidth > 0 || style.lip > 0;
    if (!mesh.rounded) {
        AddCells(mesh, box, paint, 0);
        return;
    }
    if (style.ringWidth > 0) {
        AddCells(mesh, box, paint, pixel, style.ringWidth);
        return;
    }

    // The face reaches a pixel under the outline, so that no seam shows between them.
    Box face = box.Inset(std::max(style.outlineWidth - pixel, 0.0f));
    if (style.lip > 0) {
        const Color lipColor = paint.bottom * LipTint;
        Box lip = face;
        lip.rect.max.y = std::min(lip.rect.max.y, lip.rect.min.y + style.lip + 2 * lip.radius);
        AddCells(mesh, lip, {lipColor, lipColor}, pixel);
        face.rect.min.y += style.lip;
    }
    if (color.a > 0)
        AddCells(mesh, face, paint, pixel);
    if (style.gloss > 0)
        AddGloss(mesh, face, style.gloss * color.a, pixel);
    if (style.outlineWidth > 0)
        AddCells(mesh, box, {style.outlineColor, style.outlineColor}, pixel, style.outlineWidth);
}

} // namespace gloomers
