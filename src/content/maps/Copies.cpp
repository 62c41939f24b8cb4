/*
 * Works out the transforms of one piece's copies from its JSON fields. ReadCopies seeds a list
 * from spots, scatter or a single identity, sets each entry between the piece's place and its own
 * pose, then lets repeat, around and mirror multiply the list before vary alters each copy by
 * itself. The order matters, because each step acts on whatever the earlier ones made.
 */
#include "content/maps/Copies.h"

#include "content/maps/MapLibrary.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr int MostCopies = 1000;
constexpr int ScatterTries = 100;

int ReadCount(const JsonNode& node) {
    const int count = node.As<int>();
    if (count < 1 || count > MostCopies)
        node.Fail(fmt::format("expected 1 to {}", MostCopies));
    return count;
}

Mat4 Place(Vec3 position, float yaw = 0, float scale = 1) {
    return Math::Compose(position, Math::Euler(0, yaw, 0), Vec3{scale});
}

std::vector<Mat4> ReadSpots(const JsonNode& spots) {
    std::vector<Mat4> places;
    for (const JsonNode& spot : spots.Items()) {
        const auto numbers = spot.AsList<float>();
        if (numbers.size() < 2 || numbers.size() > 4)
            spot.Fail("expected [x, z], [x, z, yaw] or [x, z, yaw, scale]");
        places.push_back(Place({numbers[0], 0, numbers[1]}, numbers.size() > 2 ? numbers[2] : 0,
                               numbers.size() > 3 ? ReadSize<float>(spot[3]) : 1));
    }
    return places;
}

std::vector<Mat4> ReadScatter(const JsonNode& scatter, RandomGenerator& random) {
    scatter.AllowOnly({"count", "size", "hole"});
    const Vec2 half = ReadSize<Vec2>(scatter["size"]) * 0.5f;
    const Vec2 halfHole = scatter.Get("hole", Vec2{0}) * 0.5f;
    const int count = ReadCount(scatter["count"]);
    std::vector<Mat4> places;
    for (int tries = 0; std::ssize(places) < count; ++tries) {
        // Checked before the draw, so a count of 3 gets at most 300 draws; without it, a hole
        // larger than the area would loop for ever.
        if (tries == count * ScatterTries)
            scatter.Fail("the hole leaves no room");
        const Vec3 place{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        // Being outside the hole on one axis is enough: with a hole of [4, 4], x = 3 and z = 0 is
        // kept since 3 >= 2. The default hole of 0 keeps every point.
        if (std::abs(place.x) >= halfHole.x || std::abs(place.z) >= halfHole.y)
            places.push_back(Place(place));
    }
    return places;
}

/// Each copy once for each of `count` applications of `step`, in the parent's space.
void Repeat(std::vector<Mat4>& copies, int count, const Mat4& step) {
    const std::size_t originals = copies.size();
    // Reads entries that it has itself appended, so the steps build up: copies A and B with a
    // count of 3 run four times, adding both moved by one step, then both moved by two. A count of
    // 1 adds nothing, and 0 would wrap round to a huge bound, which ReadCount rules out.
    for (std::size_t i = 0; i < originals * static_cast<std::size_t>(count - 1); ++i)
        copies.push_back(step * copies[i]);
}

void Mirror(std::vector<Mat4>& copies, const JsonNode& mirror) {
    const Vec2 axes = mirror.OneOf<Vec2>({{"x", {1, 0}}, {"z", {0, 1}}, {"xz", {1, 1}}});
    if (axes.x > 0)
        Repeat(copies, 2, Math::Compose({}, {}, {-1, 1, 1}));
    if (axes.y > 0)
        Repeat(copies, 2, Math::Compose({}, {}, {1, 1, -1}));
}

/// The piece's own turn and scale, each one number or three.
Mat4 ReadPose(const JsonNode& piece) {
    Vec3 turn;
    Vec3 scale{1};
    if (const auto node = piece.Find("turn"))
        turn = node->IsNumber() ? Axis::Up * node->As<float>() : node->As<Vec3>();
    if (const auto node = piece.Find("scale"))
        scale = node->IsNumber() ? Vec3{ReadSize<float>(*node)} : ReadSize<Vec3>(*node);
    return Math::Compose({}, Math::Euler(turn), scale);
}

} // namespace

Vec3 ReadPlace(const JsonNode& node) {
    if (!node.IsArray() || node.Size() != 2)
        return node.As<Vec3>();
    const Vec2 onGround = node.As<Vec2>();
    return {onGround.x, 0, onGround.y};
}

std::vector<Mat4> ReadCopies(const JsonNode& piece, RandomGenerator& random) {
    std::vector<Mat4> copies{Mat4{1}};
    if (const auto spots = piece.Find("spots"))
        copies = ReadSpots(*spots);
    else if (const auto scatter = piece.Find("scatter"))
        copies = ReadScatter(*scatter, random);

    const Mat4 at = Place(piece.Has("at") ? ReadPlace(piece["at"]) : Vec3{});
    const Mat4 pose = ReadPose(piece);
    // Read from right to left: the pose turns and scales the piece about its own origin, the copy
    // takes it to its spot, and "at" shifts the whole group.
    for (Mat4& copy : copies)
        copy = at * copy * pose;

    if (const auto repeat = piece.Find("repeat")) {
        // Rows compound: a count of 3 followed by one of 4 gives 12 copies.
        for (const JsonNode& row : repeat->IsArray() ? repeat->Items() : std::vector{*repeat}) {
            row.AllowOnly({"count", "step"});
            Repeat(copies, ReadCount(row["count"]), Place(ReadPlace(row["step"])));
        }
    }
    // The step turns about the parent's origin, so a piece needs an offset to form a ring; a count
    // of 4 steps by 90 degrees.
    if (const auto around = piece.Find("around"))
        Repeat(copies, ReadCount(*around), Place({}, 360.0f / static_cast<float>(ReadCount(*around))));
    if (const auto mirror = piece.Find("mirror"))
        Mirror(copies, *mirror);

    if (const auto vary = piece.Find("vary")) {
        // The cap of 0.9 keeps the scale factor at 0.1 or more, so a copy can't shrink to nothing
        // or flip.
        const float spread = Math::Clamp(vary->As<float>(), 0, 0.9f);
        for (Mat4& copy : copies) {
            const float yaw = random.Range(0.0f, 360.0f);
            // Multiplied on the right, so the copy turns and scales where it stands.
            copy *= Place({}, yaw, 1 + random.Range(-spread, spread));
        }
    }
    return copies;
}

} // namespace gloomers
