#pragma once

#include "engine/core/JsonNode.h"

#include <string>
#include <vector>

namespace gloomers {

/// Rows of characters laid out on the ground about the origin, the first row furthest north (+z).
class MapGrid {
public:
    struct Area {
        Vec3 centre;
        Vec2 size;
    };

    /// `cell` is one size for all cells, or two that take turns: a maze's thin walls and its wide corridors.
    MapGrid(const JsonNode& rows, const JsonNode& cell);

    /// Each character that occurs, once.
    std::string Symbols() const;
    std::vector<Area> Cells(char symbol) const;
    /// The same ground as Cells, joined into few rectangles.
    std::vector<Area> Blocks(char symbol) const;

private:
    /// The distance from the first row or column to the near edge of another.
    float Edge(std::size_t index) const;
    Area Span(std::size_t column, std::size_t row, std::size_t width, std::size_t depth) const;

    std::vector<std::string> rows;
    Vec2 cell;
};

} // namespace gloomers
