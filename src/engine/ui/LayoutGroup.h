#pragma once

#include "engine/ui/LayoutController.h"
#include "engine/ui/Placement.h"

#include <vector>

namespace gloomers {

class RectTransform;

/// Base of the groups that line up their object's shown children, left to right and top to bottom.
class LayoutGroup : public LayoutController {
public:
    /// At the left and right, and at the top and bottom.
    Vec2 padding{0};
    /// Where the children stand when there is room to spare: one of `Anchor`.
    Vec2 childAlignment = Anchor::Center;
    /// The object takes the width, or the height, that its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    void MeasureLayout() override;

protected:
    using Items = std::vector<RectTransform*>;

    /// What the children take up, without the padding.
    virtual Vec2 Extent(const Items& items) const = 0;

    Items ShownChildren() const;
    /// Where the top left of a block of that size goes, from the object's top left; y runs down.
    Vec2 StartOf(Vec2 extent) const;
    static void Put(RectTransform& item, Vec2 fromTopLeft, Vec2 size);
};

/// A row or a column of children that keep their own sizes.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void ApplyLayout() override;

protected:
    explicit LineLayoutGroup(int axis) : axis(axis) {}
    Vec2 Extent(const Items& items) const override;

private:
    int axis;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Above zero: so many columns. Otherwise as many as fit.
    int columns = 0;
    /// Above zero: so many rows, filled column by column, for a grid that grows sideways.
    int rows = 0;

    void ApplyLayout() override;

protected:
    Vec2 Extent(const Items& items) const override;

private:
    glm::ivec2 CellCounts(int itemCount) const;
};

} // namespace gloomers
