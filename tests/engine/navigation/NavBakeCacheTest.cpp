/*
 * Checks that navigation bakes are stored on disk, reused, and baked again when the stored file is
 * no good. A bake is summed up as text to compare meshes, and the file's inode tells whether it
 * was replaced. One test changes the map and damages the file; the other alters single fields of
 * the stored tile and seals it again, so that the check matches. For that, TileLayout works out
 * where the tile's arrays lie, and Change and Put write into them. After each such change the next
 * bake must give the first summary and a new file.
 */
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsFixture.h"
#include "support/CacheDamage.h"

#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

/// Tells a file that was written anew from one that was only read.
ino_t Inode(const fs::path& file) {
    // The word struct is needed, as stat also names the function called below. A missing file
    // gives 0.
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The navigation library's tile, as far as the crafted files need it: the sizes of its items and where their fields
/// lie, in bytes. Its header holds a mark, a version, three ints of place and an id, then the counts below.
namespace tile {
// Six fields of four bytes come before the first count, which puts it at 6 * 4 = 24. The arrays
// start right after the header, at byte 100.
constexpr std::size_t PolyCount = 24, VertCount = 28, MaxLinkCount = 32, DetailMeshCount = 36, DetailVertCount = 40,
                      DetailTriCount = 44, BvNodeCount = 48, OffMeshConCount = 52, OffMeshBase = 56, MaxX = 84,
                      HeaderSize = 100;
/// A polygon: its first link, six corners, six neighbours, flags, its corners' count and its area.
constexpr std::size_t PolySize = 32, PolyCorners = 4, PolyNeighbours = 16, PolyCornerCount = 30;
// A node's index lies in the last four of its 16 bytes. It names a polygon, or if negative tells
// how far to skip in the tree.
constexpr std::size_t LinkSize = 12, DetailSize = 12, DetailTriBase = 4, DetailTris = 9, NodeSize = 16, NodeIndex = 12;
/// An off-mesh link: its ends, its radius, then its polygon.
constexpr std::size_t OffMeshSize = 36, OffMeshPoly = 28;
} // namespace tile

/// Where the arrays of a stored tile lie, as its header gives them.
struct TileLayout {
    // Takes the counts as they stand, so the bytes must be a whole and sound tile; the layout is
    // worked out before anything is altered.
    explicit TileLayout(const std::string& bytes) {
        const auto count = [&](std::size_t at) {
            int value = 0;
            std::memcpy(&value, bytes.data() + at, sizeof(int));
            return static_cast<std::size_t>(value);
        };
        // Rounds an array's size up to a multiple of four, so 10 bytes would take 12.
        const auto after = [](std::size_t at, std::size_t size) { return at + (size + 3) / 4 * 4; };
        // The counts have to be read first, because each array's place follows from the sizes of
        // those before it.
        polyCount = count(tile::PolyCount);
        vertCount = count(tile::VertCount);
        offMeshCount = count(tile::OffMeshConCount);
        nodeCount = count(tile::BvNodeCount);
        verts = tile::HeaderSize;
        polys = after(verts, 12 * vertCount);
        // The links lie between the polygons and the detail meshes. No case alters them, so they
        // are just stepped over, by the room reserved for them.
        details = after(after(polys, tile::PolySize * polyCount), tile::LinkSize * count(tile::MaxLinkCount));
        detailTris =
            after(after(details, tile::DetailSize * count(tile::DetailMeshCount)), 12 * count(tile::DetailVertCount));
        nodes = after(detailTris, 4 * count(tile::DetailTriCount));
        offMeshLinks = after(nodes, tile::NodeSize * nodeCount);
        // Nothing follows the off-mesh links, so this must equal the tile's length. The test
        // relies on that to prove the layout.
        ends = after(offMeshLinks, tile::OffMeshSize * offMeshCount);
    }

    std::size_t polyCount, vertCount, offMeshCount, nodeCount;
    std::size_t verts, polys, details, detailTris, nodes, offMeshLinks, ends;
};

/// Changes a value of type T inside the bytes.
template <class T>
void Change(std::string& bytes, std::size_t at, const std::function<void(T&)>& change) {
    // Copying out and back works at any offset, aligned or not. T must be trivially copyable, and
    // the bytes must reach at least to at + sizeof(T).
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    change(value);
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

// The type decides how many bytes are written. A bare 27 would be an int and overwrite four bytes,
// so the cases name the type where a field is narrower.
template <class T>
void Put(std::string& bytes, std::size_t at, T value) {
    Change<T>(bytes, at, [&](T& old) { old = value; });
}

/// A floor 40 across with a block on it, and a link up onto the block.
class NavBakeCache : public PhysicsFixture {
protected:
    NavBakeCache() {
        AddFloor(40);
        link.end = {-9, 2, 0};
        link.bidirectional = true;
    }

    /// Bakes, and sums up the mesh as the routes and heights that it gives.
    static std::string Bake() {
        NavMesh::Bake();
        std::string summary;
        // The goals are the top of the block and two places on the floor, so the corners show
        // changes in both the ground and the ways across it.
        for (const Vec3& goal : {Vec3(8, 2, 0), Vec3(-15, 0, 15), Vec3(0, 0, -18)})
            for (const Vec3& corner : NavMesh::CalculatePath({-15, 0, -15}, goal).corners)
                summary += fmt::format("({} {} {}) ", corner.x, corner.y, corner.z);
        // A grid of 13 by 13 points, each looking for ground within 4 of a height of 3. Where
        // there is none the height reads -1, so holes show up in the text too.
        for (float x = -18; x <= 18; x += 3)
            for (float z = -18; z <= 18; z += 3)
                summary += fmt::format("{} ", NavMesh::SamplePosition({x, 3, z}, 4).value_or(Vec3(-1)).y);
        return summary;
    }

    // Needs the cache folder, so a bake must come first. The files come in no fixed order.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dataFolder / "cache"))
            if (entry.path().filename().string().starts_with("navigation-"))
                files.push_back(entry.path());
        return files;
    }

    BoxCollider& block = AddBox({5, 1, 0}, {6, 2, 6});
    NavLink& link = Add<NavLink>("Link", {-12, 0, 0});
};

TEST_F(NavBakeCache, ABakeIsReusedUntilTheMapChangesAndADamagedOrStaleOneIsBakedAgain) {
    const std::string expected = Bake();
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files().front();
    const ino_t stored = Inode(file);
    // The same summary shows that the stored mesh serves as well as the fresh one, and the same
    // inode that it was not written again.
    EXPECT_EQ(Bake(), expected);
    EXPECT_EQ(Inode(file), stored) << "baked and written again";

    block.GetTransform().SetPosition({-5, 1, 0});
    EXPECT_NE(Bake(), expected);
    // There are two files now in unknown order, so this picks the one that isn't the first. It
    // holds a proper bake of another map, which Damage is given to work with.
    const fs::path foreign = Files().front() == file ? Files().back() : Files().front();
    block.GetTransform().SetPosition({5, 1, 0});
    // The block is back in its place and only the link differs, yet a third file appears: the
    // link's settings count as part of the map.
    link.bidirectional = false;
    Bake();
    EXPECT_EQ(Files().size(), 3u);
    // Restores the first map, so that the bakes below look for the first file again.
    link.bidirectional = true;

    for (const CacheDamage damage : AllCacheDamage) {
        SCOPED_TRACE(Describe(damage));
        Damage(file, damage, foreign);
        // Taken after the damage, since the damage itself may put a new file in place.
        const ino_t damaged = Inode(file);
        EXPECT_EQ(Bake(), expected);
        EXPECT_NE(Inode(file), damaged) << "not replaced";
    }
}

TEST_F(NavBakeCache, ATileCraftedWithARightCheckIsBakedAgain) {
    const std::string expected = Bake();
    const fs::path file = Files().front();
    const std::string sound = PayloadOf(file);
    const TileLayout at(sound);
    // If the library laid out its tile differently, the offsets below would hit the wrong fields
    // and the cases would prove nothing.
    ASSERT_EQ(at.ends, sound.size()) << "the layout is not the library's";
    // Without a link or a node, the cases that alter the first one would write into something
    // else.
    ASSERT_GT(at.offMeshCount, 0u);
    ASSERT_GT(at.nodeCount, 0u);
    using std::uint16_t;
    // Corners and neighbours are stored in two bytes, and Put takes its width from this type.
    const auto count = [](std::size_t n) { return static_cast<uint16_t>(n); };
    // Each case breaks one rule that the tile's parts keep among themselves. A polygon has room
    // for six corners, so 27 is too many; one polygon more in the header moves the later arrays on
    // by 32 bytes, and the sum no longer fits the length.
    const std::pair<const char*, std::function<void(std::string&)>> crafted[] = {
        {"more corners than a polygon holds",
         [&](std::string& t) { Put<std::uint8_t>(t, at.polys + tile::PolyCornerCount, 27); }},
        {"a corner beyond the vertices",
         [&](std::string& t) { Put(t, at.polys + tile::PolyCorners + 2, count(at.vertCount + 100)); }},
        {"a neighbour beyond the polygons",
         [&](std::string& t) { Put(t, at.polys + tile::PolyNeighbours, count(at.polyCount + 5)); }},
        {"a link's polygon that is ground",
         [&](std::string& t) { Put<uint16_t>(t, at.offMeshLinks + tile::OffMeshPoly, 0); }},
        {"a link's end far outside the tile", [&](std::string& t) { Put(t, at.offMeshLinks, 1e30f); }},
        {"a link polygon with no link",
         [&](std::string& t) { Change<int>(t, tile::OffMeshBase, [](int& n) { --n; }); }},
        {"a bounding volume of a polygon beyond the tile",
         [&](std::string& t) { Put(t, at.nodes + tile::NodeIndex, static_cast<int>(at.polyCount + 1000)); }},
        {"a bounding volume that skips past the tree",
         [&](std::string& t) { Put(t, at.nodes + tile::NodeIndex, -100000); }},
        {"a detail mesh beyond its triangles",
         [&](std::string& t) { Put(t, at.details + tile::DetailTriBase, std::uint32_t{1} << 30U); }},
        {"a detail triangle's corner beyond its mesh",
         [&](std::string& t) { Put<std::uint8_t>(t, at.detailTris, 200); }},
        {"a polygon with no detail triangles",
         [&](std::string& t) { Put<std::uint8_t>(t, at.details + tile::DetailTris, 0); }},
        {"a polygon whose detail has no outline",
         [&](std::string& t) {
             // A triangle takes four bytes, three corners and then its flags. Starting at the
             // fourth byte and going on by four clears the flags of every triangle up to the
             // nodes.
             for (std::size_t flags = at.detailTris + 3; flags < at.nodes; flags += 4)
                 t[flags] = 0;
         }},
        {"a vertex that is no number", [&](std::string& t) { Put(t, at.verts, std::nanf("")); }},
        {"a vertex far outside the tile", [&](std::string& t) { Put(t, at.verts + 4, 1e20f); }},
        {"a tile far wider than the map",
         [&](std::string& t) { Change<float>(t, tile::MaxX, [](float& x) { x += 1000; }); }},
        {"a count that the length disagrees with",
         [&](std::string& t) { Change<int>(t, tile::PolyCount, [](int& n) { ++n; }); }},
    };
    for (const auto& [what, craft] : crafted) {
        SCOPED_TRACE(what);
        // A fresh copy each time, so the changes don't add up.
        std::string tile = sound;
        craft(tile);
        // The check now matches the altered bytes, so only a look into the tile itself can turn it
        // down.
        Reseal(file, tile);
        const ino_t craftedFile = Inode(file);
        EXPECT_EQ(Bake(), expected);
        EXPECT_NE(Inode(file), craftedFile) << "not replaced";
        // Baking the same map gives the same bytes, and the next case starts from a sound file
        // again.
        EXPECT_EQ(PayloadOf(file), sound);
    }
}

} // namespace
} // namespace gloomers
