/*
 * Arranges child rectangles inside their object's padded area. The measuring pass may size the
 * object from its children's `Extent`. The applying pass turns the same extent into a start corner
 * with `StartOf` and writes the placements with `Put`, where y stops running down and runs up
 * again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace gloomers {

void LayoutGroup::MeasureLayout() {
    if (!fitWidth && !fitHeight)
        return;
    RectTransform& rect = RectTransform::Of(GetObject());
    const Vec2 needed = Extent(ShownChildren()) + 2.0f * padding;
    rect.SetSize({fitWidth ? needed.x : rect.Size().x, fitHeight ? needed.y : rect.Size().y});
}

LayoutGroup::Items LayoutGroup::ShownChildren() const {
    Items items;
    for (const Transform* child : GetTransform().Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        if (rect && child->GetObject().IsActiveSelf())
            items.push_back(rect.Get());
    }
    return items;
}

Vec2 LayoutGroup::StartOf(Vec2 extent) const {
    const Vec2 spare = RectTransform::Of(GetObject()).Size() - 2.0f * padding - extent;
    // Alignment has y up, so y is flipped. With 60 units of spare width, an alignment of 0.5
    // starts the block 30 in from the padding.
    return padding + spare * Vec2(childAlignment.x, 1 - childAlignment.y);
}

void LayoutGroup::Put(RectTransform& item, Vec2 fromTopLeft, Vec2 size) {
    const Vec2 bottomLeft{fromTopLeft.x, -fromTopLeft.y - size.y};
    // Both anchors are one point, so `size` is the whole size. A 100 by 50 item at (10, 20) with a
    // centred pivot gets the position (60, -45).
    item.SetPlacement({Anchor::TopLeft, Anchor::TopLeft, item.Pivot(), bottomLeft + size * item.Pivot(), size});
}

Vec2 LineLayoutGroup::Extent(const Items& items) const {
    Vec2 extent{0};
    for (const RectTransform* item : items) {
        extent[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing);
        extent[1 - axis] = std::max(extent[1 - axis], item->Size()[1 - axis]);
    }
    return extent;
}

void LineLayoutGroup::ApplyLayout() {
    const Items items = ShownChildren();
    float along = StartOf(Extent(items))[axis];
    for (RectTransform* item : items) {
        // Aligns this item across the line by its own size; the coordinate along the line is
        // replaced next.
        Vec2 corner = StartOf(item->Size());
        corner[axis] = along;
        Put(*item, corner, item->Size());
        along += item->Size()[axis] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int itemCount) const {
    const auto linesOf = [itemCount](int perLine) { return (itemCount + perLine - 1) / perLine; };
    if (rows > 0)
        return {linesOf(rows), rows};
    // The last cell needs no gap after it, so one is added: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    const float room = RectTransform::Of(GetObject()).Size().x - 2 * padding.x + spacing.x;
    const int across = columns > 0 ? columns : std::max(Math::FloorToInt(room / (cellSize.x + spacing.x)), 1);
    return {across, linesOf(across)};
}

Vec2 GridLayoutGroup::Extent(const Items& items) const {
    // Without items, taking off the spacing could go below zero.
    return glm::max(Vec2(CellCounts(static_cast<int>(items.size()))) * (cellSize + spacing) - spacing, Vec2(0));
}

void GridLayoutGroup::ApplyLayout() {
    const Items items = ShownChildren();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = CellCounts(count);
    const Vec2 start = StartOf(Extent(items));
    for (int index = 0; index < count; ++index) {
        const Vec2 cell = rows > 0 ? Vec2(index / cells.y, index % cells.y) : Vec2(index % cells.x, index / cells.x);
        Put(*items[index], start + cell * (cellSize + spacing), cellSize);
    }
}

} // namespace gloomers
