#pragma once

#include "engine/core/Math.h"
#include "match/base/GameMod.h"

#include <optional>
#include <string>
#include <vector>

namespace gloomers {

class JsonNode;

/// A point on the floor and a heading. In a file: `[x, y, z]` or `[x, y, z, yaw]`.
struct Spot {
    Vec3 position{0.0f};
    float yaw = 0.0f; ///< Degrees about y; 0 faces +z.
};

/// A level rectangle in which bots appear and patrol. In a file: `{"centre": [x, y, z], "size": [x, z]}`.
struct BotArea {
    Vec3 centre{0.0f};
    Vec2 size{10.0f};
};

/// What a dark map asks of the player before it lets them out.
enum class ObjectiveKind {
    Levers,  ///< "levers": hold each lever, then use the exit door.
    GasCans, ///< "gasCans": carry each can to the truck, then drive away.
    Notes,   ///< "notes": find five notes, open the chest, then fly away.
};

/// A door that opens for whoever comes near. It stands across its spot's heading and fills a gap
/// 3 wide (double) or 2.4 wide (single) and 4.2 high.
struct DoorLayout {
    Spot at;
    bool isDouble = true; ///< "double"
};

/// The objectives of a Jumpscare map.
struct ObjectiveLayout {
    static constexpr std::size_t NoteCount = 5;

    ObjectiveKind kind = ObjectiveKind::Levers;
    /// Variants of where the levers, cans or notes stand; one is drawn for each match. All have the same length.
    std::vector<std::vector<Spot>> lists;
    /// The exit door (4 wide, its back to a wall), the truck (3 by 7) or the helicopter (rotor 10 across).
    /// The truck faces +z or -z and needs 50 of free road ahead; the helicopter needs open sky.
    Spot exit;
    Spot chest; ///< Notes only.
    /// Where the closing scene is watched from. Truck and helicopter only.
    Vec3 cutsceneCamera{0.0f};
};

/// The waves of a Survival map.
struct WaveLayout {
    std::vector<int> monsters; ///< One count for each wave, five at most.
    int bosses = 0;            ///< They join the last wave.
};

/// The bots of a Normal match that the player plays as a gloomer.
struct MonsterSideLayout {
    int humans = 0;
    int monsters = 0; ///< Beside the player.
    BotArea area;     ///< Wide, so that the humans have to be hunted down one at a time.
};

/// What the rules of a match need to know of a map: the "match" object of its file, whose keys are the names below.
/// Every map needs `playerStarts` and `areas`; Survival also `waves`, Maze `goal` and Jumpscare `objectives`.
/// Points lie on the floor.
struct MatchLayout {
    /// Mazes draw one; other maps use the first. Keep them clear of both areas.
    std::vector<Spot> playerStarts;
    /// "areas": two entries at the same height. Bots of both sides start in either; in a Maze the humans start in
    /// the first and everybody patrols the second, as Jumpscare gloomers do.
    BotArea areaA;
    BotArea areaB;
    std::vector<Spot> gloomerPoints; ///< Jumpscare: where the gloomers start.

    int humans = 0;                               ///< Human bots.
    int monsters = 0;                             ///< Gloomers at the start; 5 in the infinite maze; DeathMatch adds 5.
    std::optional<MonsterSideLayout> monsterSide; ///< Replaces the areas and the two counts on that side.
    float timeLimit = 180.0f;  ///< Seconds; Normal and Jumpscare only. 0 lets a Jumpscare map run without a clock.
    float monsterSpeed = 1.0f; ///< Jumpscare: times 8 units a second.
    float monsterSight = 1.0f; ///< Jumpscare: times the gloomer's own detection range.
    float monsterSize = 1.0f;  ///< Jumpscare: 1 is about 4 units high and wide.
    std::vector<int> gloomers; ///< Jumpscare: ids of the skins that haunt the map; empty for all.
    WaveLayout waves;

    std::vector<Spot> gunSpots;
    std::vector<Spot> buffSpots;
    std::vector<Spot> jetPackSpots;
    std::vector<Spot> presents;
    std::vector<DoorLayout> doors;

    std::optional<Spot> goal;                ///< Maze: the way out, 5 across.
    Vec3 overviewCamera{0.0f, 120.0f, 0.0f}; ///< Maze: the intro looks straight down from here, 60 degrees wide.
    std::optional<ObjectiveLayout> objectives;

    /// Reads and checks a map's "match" object.
    static MatchLayout Read(const JsonNode& node);
    /// The same, and fails unless it holds what that mode is played with.
    static MatchLayout ReadFor(GameMod mode, const JsonNode& node);
    /// Puts `monsterSide`, if there is one, in the place of what it replaces.
    void UseMonsterSide();
};

} // namespace gloomers
