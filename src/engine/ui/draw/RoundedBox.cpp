#include "engine/ui/draw/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

/// How finely a corner's outline is followed: finer on larger corners, so that little is drawn that cannot show. A
/// triangle costs the software driver as much as some hundred pixels, so that a small corner is drawn whole.
constexpr float PixelsToACornerStep = 32;
constexpr int MostCornerSteps = 3;

float Angle(Vec2 point) {
    return std::atan2(point.y, point.x);
}

/// The part of a quarter turn about the origin, in the quadrant of positive offsets, where a pixel can show: between
/// the radii `inner` and `outer`, held in a polygon just outside the outer circle and one just inside the inner.
/// Nothing beyond the square of side `outer` is covered, which belongs to the neighbouring cells.
template <class Corner>
void AddQuarterRing(float inner, float outer, int steps, Corner corner) {
    const float step = Math::Pi / 2 / float(steps);
    // The outer polygon's sides touch the circle; where the first and the last meet the square, they are cut by it.
    std::vector<Vec2> outside{{outer, 0}, {outer, outer * std::tan(step / 4)}};
    for (int i = 1; i < steps; ++i) {
        const float angle = step * float(i);
        outside.push_back(Vec2(std::cos(angle), std::sin(angle)) * (outer / std::cos(step / 2)));
    }
    outside.insert(outside.end(), {{outer * std::tan(step / 4), outer}, {0, outer}});
    // The inner polygon's corners lie on the circle, so that it holds nothing that could show.
    std::vector<Vec2> inside{{0, 0}};
    if (inner > 0) {
        inside.clear();
        for (int i = 0; i <= steps; ++i) {
            const float angle = step * float(i);
            inside.push_back(Vec2(std::cos(angle), std::sin(angle)) * inner);
        }
        inside.back() = {0, inner};
    }
    // Zips the two polygons together, from the first axis to the second.
    std::size_t in = 0;
    std::size_t out = 0;
    while (in + 1 < inside.size() || out + 1 < outside.size()) {
        if (out + 1 < outside.size() && (in + 1 == inside.size() || Angle(outside[out + 1]) <= Angle(inside[in + 1]))) {
            corner(inside[in], outside[out], outside[out + 1]);
            ++out;
        } else {
            corner(inside[in], outside[out], inside[in + 1]);
            ++in;
        }
    }
}

/// Adds the box as three by three cells, of which the shader rounds the corners. With a `ringWidth`, only a band along
/// the edge is left. The cells cover only what can show: the corners are cut along their circles, and a ring leaves out
/// its inside.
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
    // Nearer a corner's centre than this, a ring shows nothing.
    const float hole = isRing ? std::max(radii.x - 0.5f, 0.0f) * pixel : 0;

    // The shader's offset is from the nearest point of the rectangle between the corners' centres.
    const auto vertex = [&](Vec2 position) -> UiVertex {
        const float height = (position.y - box.rect.min.y) / box.rect.Height();
        return {position, (position - glm::clamp(position, low, high)) * toPixels,
                Math::Lerp(paint.bottom, paint.top, height), radii};
    };
    const auto addRect = [&](Vec2 min, Vec2 max) {
        if (min.x < max.x && min.y < max.y)
            mesh.AddQuad(vertex(min), vertex({min.x, max.y}), vertex(max), vertex({max.x, min.y}));
    };

    if (!isRing)
        addRect(low, high);
    // Along the sides, between the band's two lines.
    addRect({low.x, low.y - reach}, {high.x, low.y - hole});
    addRect({low.x, high.y + hole}, {high.x, high.y + reach});
    addRect({low.x - reach, low.y}, {low.x - hole, high.y});
    addRect({high.x + hole, low.y}, {high.x + reach, high.y});
    if (!(reach > 0))
        return;
    const int steps = std::min(static_cast<int>(std::round(reach * toPixels / PixelsToACornerStep)), MostCornerSteps);
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 centre{side.x < 0 ? low.x : high.x, side.y < 0 ? low.y : high.y};
        if (steps == 0) {
            addRect(glm::min(centre, centre + side * reach), glm::max(centre, centre + side * reach));
            continue;
        }
        AddQuarterRing(hole, reach, steps, [&](Vec2 a, Vec2 b, Vec2 c) {
            mesh.vertices.insert(mesh.vertices.end(),
                                 {vertex(centre + a * side), vertex(centre + b * side), vertex(centre + c * side)});
        });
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
