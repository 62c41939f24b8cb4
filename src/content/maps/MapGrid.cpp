/*
 * Converts rows of characters into rectangles on the ground. Edge measures from the grid's first
 * corner, Span recentres that on the origin, and Cells and Blocks both go through Span, so their
 * areas line up. All rows must be equally long, since Span takes the grid's width from the first.
 */
#include "content/maps/MapGrid.h"

#include "content/maps/MapLibrary.h"

namespace gloomers {

MapGrid::MapGrid(const JsonNode& rowList, const JsonNode& cellSize)
    : rows(rowList.AsList<std::string>()),
      cell(cellSize.IsNumber() ? Vec2{ReadSize<float>(cellSize)} : ReadSize<Vec2>(cellSize)) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].size() != rows.front().size())
            rowList[row].Fail("expected a row as long as the first");
}

std::string MapGrid::Symbols() const {
    std::string symbols;
    for (const std::string& row : rows) {
        for (const char symbol : row)
            if (symbols.find(symbol) == std::string::npos)
                symbols += symbol;
    }
    return symbols;
}

float MapGrid::Edge(std::size_t index) const {
    const std::size_t pairs = index / 2;
    // With cells of 1 and 4, the edges fall at 0, 1, 5, 6 and 10: index 3 is one pair, 5, plus 1.
    return static_cast<float>(pairs) * (cell.x + cell.y) + (index % 2 == 1 ? cell.x : 0);
}

MapGrid::Area MapGrid::Span(std::size_t column, std::size_t row, std::size_t width, std::size_t depth) const {
    const Vec2 low{Edge(column), Edge(row)};
    const Vec2 high{Edge(column + width), Edge(row + depth)};
    const Vec2 middle = (low + high - Vec2{Edge(rows.front().size()), Edge(rows.size())}) * 0.5f;
    // Rows count southwards while z grows northwards, hence the minus. In a grid of 3 columns and
    // 2 rows with cells of 2, the first cell is centred on x = -2, z = 1.
    return {{middle.x, 0, -middle.y}, high - low};
}

std::vector<MapGrid::Area> MapGrid::Cells(char symbol) const {
    std::vector<Area> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] == symbol)
                cells.push_back(Span(column, row, 1, 1));
    }
    return cells;
}

std::vector<MapGrid::Area> MapGrid::Blocks(char symbol) const {
    constexpr char Taken = '\0';
    std::vector<Area> blocks;
    std::vector<std::string> left = rows;
    for (std::size_t row = 0; row < left.size(); ++row) {
        for (std::size_t column = left[row].find(symbol); column != std::string::npos;
             column = left[row].find(symbol)) {
            // A run that reaches the row's end finds no other character, so the row's size stands
            // in for npos.
            const std::size_t width = std::min(left[row].find_first_not_of(symbol, column), left[row].size()) - column;
            const std::string run(width, symbol);
            std::size_t depth = 0;
            // Grows downwards while the rows below hold the same run. The first row always
            // matches, so each pass takes at least one cell and the search ends. "##." above "###"
            // gives a 2 by 2 block, then a single cell.
            while (row + depth < left.size() && left[row + depth].compare(column, width, run) == 0)
                left[row + depth++].replace(column, width, width, Taken);
            blocks.push_back(Span(column, row, width, depth));
        }
    }
    return blocks;
}

} // namespace gloomers
