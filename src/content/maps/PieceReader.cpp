/*
 * Walks a nested JSON list of pieces and calls the function that adds each one to the plan.
 * AddPiece looks up the kind, makes a Child for every copy and calls the kind's function; lists,
 * prefabs and grids lead back to AddPiece, so the walk is recursive. Inherited state is copied
 * downward in Piece, so siblings do not affect one another, while the plan is shared by reference.
 */
#include "content/maps/PieceReader.h"

#include "content/maps/Copies.h"
#include "content/maps/MapGrid.h"
#include "content/maps/PieceKinds.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace gloomers {
namespace {

// The root has depth 0, so pieces may reach depth 12; a child of one of those fails. This is what
// ends a prefab that uses itself.
constexpr int DeepestNesting = 12;

// Declared early because the table below needs them, and they need the table through AddPiece.
void AddList(const Piece& parent, const JsonNode& pieces);
void AddPrefab(const Piece& piece, const JsonNode& name);
void AddGrid(const Piece& piece, const JsonNode& rows);

// The name is both the member that picks the kind and the one whose value goes to `add`.
struct Kind {
    std::string_view name;
    void (*add)(const Piece&, const JsonNode&);
    std::array<std::string_view, 3> options{};
};

// The first match wins. An entry that names two kinds, such as box and model, is taken as a box
// and then fails on model as an unknown member.
constexpr Kind Kinds[] = {
    {"pieces", AddList},
    {"use", AddPrefab},
    {"grid", AddGrid, {"cell", "legend"}},
    {"box", PieceKinds::Box},
    {"floor", PieceKinds::Floor, {"sides"}},
    {"ramp", PieceKinds::Ramp},
    {"stairs", PieceKinds::Stairs},
    {"roof", PieceKinds::Roof},
    {"cylinder", PieceKinds::Cylinder, {"sides"}},
    {"cone", PieceKinds::Cone, {"sides"}},
    {"wall", PieceKinds::Wall, {"size", "gaps", "gapHeight"}},
    {"block", PieceKinds::Block},
    {"post", PieceKinds::Post},
    {"model", PieceKinds::Prop, {"spin", "watches"}},
    {"picture", PieceKinds::Picture, {"size", "glow"}},
    {"sign", PieceKinds::Sign, {"size"}},
    {"light", PieceKinds::Lamp, {"range", "intensity"}},
    {"stream", PieceKinds::Stream, {"flow"}},
    {"hurt", PieceKinds::Hurt, {"damage"}},
    {"leap", PieceKinds::Leap, {"bothWays"}},
    {"motes", PieceKinds::Motes, {"count", "size", "rise"}},
};

// Accepted on every kind. A new member must be listed here or in a kind's options, or KindOf
// rejects it.
constexpr std::string_view CommonMembers[] = {"at",     "turn",   "scale",  "spots", "scatter",
                                              "repeat", "around", "mirror", "vary",  "name",
                                              "paint",  "accent", "top",    "solid", "backdrop"};

const Kind& KindOf(const JsonNode& node) {
    const Kind* kind = std::ranges::find_if(Kinds, [&](const Kind& each) { return node.Has(each.name); });
    if (kind == std::end(Kinds))
        node.Fail("expected a member that says what the piece is, such as box, model or use");
    for (const auto& [key, value] : node.Members())
        if (key != kind->name && std::ranges::count(kind->options, key) + std::ranges::count(CommonMembers, key) == 0)
            value.Fail(fmt::format("a {} has no such member", kind->name));
    return *kind;
}

/// "main" and "accent" stand for the parent's paints; a list is dealt out to the copies in turn.
Paint ChoosePaint(const Piece& parent, const JsonNode& choice, std::size_t copy) {
    // With three paints, copy 4 gets the one at index 1. The max avoids a division by zero on an
    // empty list.
    const JsonNode name = choice.IsArray() ? choice[copy % std::max<std::size_t>(choice.Size(), 1)] : choice;
    const auto text = name.As<std::string>();
    // Looked up in the parent, so an accent of "main" means the parent's paint even where this
    // piece sets its own.
    if (text == "main")
        return parent.paint;
    return text == "accent" ? parent.accent : parent.library.FindPaint(name);
}

Piece Child(const Piece& parent, const JsonNode& node, std::size_t copy) {
    if (parent.depth == DeepestNesting)
        node.Fail("pieces are nested too deeply; does a prefab use itself?");
    Piece piece = parent;
    // Set before the kind's function runs, because that reads its options from here, as AddGrid
    // does with "cell".
    piece.node = node;
    ++piece.depth;
    if (const auto paint = node.Find("paint"))
        piece.paint = ChoosePaint(parent, *paint, copy);
    if (const auto accent = node.Find("accent"))
        piece.accent = ChoosePaint(parent, *accent, copy);
    piece.top = node.Has("top") ? std::optional{ChoosePaint(parent, node["top"], copy)} : std::nullopt;
    node.Read("solid", piece.isSolid);
    node.Read("backdrop", piece.isBackdrop);
    return piece;
}

/// Chance is drawn from where the parent stands and what the piece says, so that editing one piece moves no other.
RandomGenerator ChanceFor(const Piece& parent, const JsonNode& node) {
    // A parent at (1, 0, 2) gives 7919 + 209458 = 217377. The cast wraps a negative sum to 32 bits
    // before it is widened.
    std::uint64_t seed =
        static_cast<std::uint32_t>(Math::RoundToInt(glm::dot(parent.Position(), Vec3{7919, 31, 104729})));
    // A string adds its value and anything else adds its key, so a new number in "at" keeps the
    // seed while a new paint name changes it.
    for (const auto& [key, value] : node.Members())
        for (const char letter : value.IsString() ? value.As<std::string>() : key)
            seed = seed * 131 + static_cast<unsigned char>(letter);
    return RandomGenerator(seed);
}

void AddPiece(const Piece& parent, const JsonNode& node, std::size_t firstCopy = 0) {
    const Kind& kind = KindOf(node);
    RandomGenerator random = ChanceFor(parent, node);
    std::size_t copy = firstCopy;
    for (const Mat4& place : ReadCopies(node, random)) {
        Piece piece = Child(parent, node, copy++);
        piece.toWorld *= place;
        kind.add(piece, node[kind.name]);
    }
}

void AddList(const Piece& parent, const JsonNode& pieces) {
    for (const JsonNode& node : pieces.Items())
        AddPiece(parent, node);
}

void AddPrefab(const Piece& piece, const JsonNode& name) {
    AddList(piece, piece.library.FindPrefab(name));
}

/// Covers the cells of one symbol with as few boxes as will do.
void Fill(const Piece& parent, const JsonNode& node, const std::vector<MapGrid::Area>& blocks) {
    node.AllowOnly({"fill", "paint", "top", "solid"});
    const Vec2 heights = node.Get<Vec2>("fill");
    if (heights.x >= heights.y)
        node["fill"].Fail("expected the bottom, then the top");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Heights of 0.5 and 3 give a box 2.5 tall whose base is at 0.5. Listed paints are dealt
        // out per merged block, not per cell.
        const Piece block = Child(parent, node, i).Moved(blocks[i].centre + Axis::Up * heights.x);
        block.Box({blocks[i].size.x, heights.y - heights.x, blocks[i].size.y});
    }
}

void AddGrid(const Piece& piece, const JsonNode& rows) {
    const MapGrid grid(rows, piece.node["cell"]);
    for (const char symbol : grid.Symbols()) {
        // A space is an empty cell and needs no legend.
        if (symbol == ' ')
            continue;
        for (const JsonNode& node : piece.node["legend"][std::string(1, symbol)].Items()) {
            // Fill entries never reach KindOf, so Fill checks their members itself.
            if (node.Has("fill")) {
                Fill(piece, node, grid.Blocks(symbol));
                continue;
            }
            std::size_t copy = 0;
            // The parent is moved to the cell before AddPiece, so ChanceFor seeds from the cell's
            // own place. The running copy number deals listed paints across the cells.
            for (const MapGrid::Area& cell : grid.Cells(symbol))
                AddPiece(piece.Moved(cell.centre), node, copy++);
        }
    }
}

} // namespace

void ReadPieces(const JsonNode& pieces, const MapLibrary& library, MapPlan& plan) {
    AddList(Piece{pieces, library, plan}, pieces);
}

} // namespace gloomers
