/*
 * Reads a map's "match" object into a MatchLayout and rejects data that the builders could not
 * work with. Read checks the keys and shapes that hold for every map, and ReadFor adds what one
 * mode needs and looks the gloomer ids up in the catalogue. UseMonsterSide is a separate step
 * after reading, for a player on the gloomers' side, and overwrites counts and areas in place.
 */
#include "content/match/MatchLayout.h"

#include "engine/core/JsonNode.h"
#include "match/base/ConstantString.h"
#include "match/data/Catalogues.h"

#include <fmt/core.h>

#include <algorithm>

namespace gloomers {
namespace {

// Three numbers leave the yaw at 0; otherwise the fourth is the yaw. [4, 0, 7, 90] gives the
// position (4, 0, 7) and a heading of 90 degrees.
Spot ReadSpot(const JsonNode& node) {
    if (node.Size() == 3)
        return {node.As<Vec3>()};
    const auto values = node.As<Vec4>();
    return {Vec3(values), values.w};
}

// A missing list and an empty one both give no spots, so callers that need at least one must check
// for themselves.
std::vector<Spot> ReadSpots(const std::optional<JsonNode>& list) {
    std::vector<Spot> spots;
    if (list)
        for (const JsonNode& item : list->Items())
            spots.push_back(ReadSpot(item));
    return spots;
}

// A missing key counts as 0. Only a number that is really in the file can be negative, so the key
// exists where the failure is reported.
int ReadCount(const JsonNode& node, std::string_view key) {
    const int count = node.Get(key, 0);
    if (count < 0)
        node[key].Fail("must not be negative");
    return count;
}

BotArea ReadArea(const JsonNode& node) {
    node.AllowOnly({"centre", "size"});
    return {node.Get<Vec3>("centre"), node.Get<Vec2>("size")};
}

DoorLayout ReadDoor(const JsonNode& node) {
    node.AllowOnly({"at", "double"});
    return {ReadSpot(node["at"]), node.Get("double", true)};
}

WaveLayout ReadWaves(const JsonNode& node) {
    node.AllowOnly({"monsters", "bosses"});
    WaveLayout waves{node["monsters"].AsList<int>(), ReadCount(node, "bosses")};
    // Each wave has a monster of its own, and the bosses of the last borrow their escort from the one before.
    if (waves.monsters.size() < 2 || waves.monsters.size() > ConstantString::BOT3DNAMES.size())
        node["monsters"].Fail(fmt::format("expected 2 to {} waves", ConstantString::BOT3DNAMES.size()));
    // The check of the size comes first because std::ranges::min must not be given an empty range.
    // Counts of 3, 0 and 5 fail here, as their smallest is 0.
    if (std::ranges::min(waves.monsters) < 1)
        node["monsters"].Fail("every wave needs a monster");
    return waves;
}

ObjectiveLayout ReadObjectives(const JsonNode& node) {
    node.AllowOnly({"kind", "lists", "exit", "chest", "cutsceneCamera"});
    ObjectiveLayout objectives;
    objectives.kind = node["kind"].OneOf<ObjectiveKind>(
        {{"levers", ObjectiveKind::Levers}, {"gasCans", ObjectiveKind::GasCans}, {"notes", ObjectiveKind::Notes}});
    const bool notes = objectives.kind == ObjectiveKind::Notes;
    for (const JsonNode& list : node["lists"].Items()) {
        objectives.lists.push_back(ReadSpots(list));
        // The current list has already been added, so the first one is compared with itself and
        // can fail only by being empty. With first lists of 4 and then 3 levers, the second fails.
        // Notes are held to the fixed count instead.
        const std::size_t expected = notes ? ObjectiveLayout::NoteCount : objectives.lists.front().size();
        if (list.Size() != expected || expected == 0)
            list.Fail(notes ? "expected five notes" : "expected as many points as in the first list, and at least one");
    }
    // The builders take the item count from the first list, so there has to be one.
    if (objectives.lists.empty())
        node["lists"].Fail("expected at least one list");
    objectives.exit = ReadSpot(node["exit"]);
    if (notes)
        objectives.chest = ReadSpot(node["chest"]);
    // Levers end at a door without a closing scene, so their camera keeps its default.
    if (objectives.kind != ObjectiveKind::Levers)
        objectives.cutsceneCamera = node.Get<Vec3>("cutsceneCamera");
    return objectives;
}

void ReadBots(const JsonNode& node, MatchLayout& layout) {
    if (node["areas"].Size() != 2)
        node["areas"].Fail("expected two areas");
    layout.areaA = ReadArea(node["areas"][0]);
    layout.areaB = ReadArea(node["areas"][1]);
    layout.gloomerPoints = ReadSpots(node.Find("gloomerPoints"));
    layout.humans = ReadCount(node, "humans");
    layout.monsters = ReadCount(node, "monsters");
    // Both counts of this side fall back to 0, not to the map's ordinary counts.
    if (const auto side = node.Find("monsterSide")) {
        side->AllowOnly({"humans", "monsters", "area"});
        layout.monsterSide = {ReadCount(*side, "humans"), ReadCount(*side, "monsters"), ReadArea((*side)["area"])};
    }
    node.Read("monsterSpeed", layout.monsterSpeed);
    node.Read("monsterSight", layout.monsterSight);
    node.Read("monsterSize", layout.monsterSize);
    if (const auto skins = node.Find("gloomers"))
        layout.gloomers = skins->AsList<int>();
    if (const auto waves = node.Find("waves"))
        layout.waves = ReadWaves(*waves);
}

} // namespace

MatchLayout MatchLayout::Read(const JsonNode& node) {
    // A key that is added to the format has to be listed here as well as read below.
    node.AllowOnly({"playerStarts", "areas",     "gloomerPoints", "humans",         "monsters",
                    "monsterSide",  "timeLimit", "monsterSpeed",  "monsterSight",   "monsterSize",
                    "gloomers",     "waves",     "gunSpots",      "buffSpots",      "jetPackSpots",
                    "presents",     "doors",     "goal",          "overviewCamera", "objectives"});
    MatchLayout layout;
    layout.playerStarts = ReadSpots(node["playerStarts"]);
    // The match places the player at the first start, so an empty list cannot be let through.
    if (layout.playerStarts.empty())
        node["playerStarts"].Fail("expected at least one point");
    ReadBots(node, layout);
    node.Read("timeLimit", layout.timeLimit);
    layout.gunSpots = ReadSpots(node.Find("gunSpots"));
    layout.buffSpots = ReadSpots(node.Find("buffSpots"));
    layout.jetPackSpots = ReadSpots(node.Find("jetPackSpots"));
    layout.presents = ReadSpots(node.Find("presents"));
    if (const auto doors = node.Find("doors"))
        for (const JsonNode& door : doors->Items())
            layout.doors.push_back(ReadDoor(door));
    if (const auto goal = node.Find("goal"))
        layout.goal = ReadSpot(*goal);
    node.Read("overviewCamera", layout.overviewCamera);
    if (const auto objectives = node.Find("objectives"))
        layout.objectives = ReadObjectives(*objectives);
    return layout;
}

MatchLayout MatchLayout::ReadFor(GameMod mode, const JsonNode& node) {
    MatchLayout layout = Read(node);
    // Looks for the key in the file, since a layout without waves looks the same as one with the
    // defaults. A Survival map is asked for "waves" but not for "goal".
    const auto require = [&](GameMod needer, std::string_view key) {
        if (mode == needer && !node.Has(key))
            node.Fail(fmt::format("this map's mode needs \"{}\"", key));
    };
    require(GameMod::Survival, "waves");
    require(GameMod::Maze, "goal");
    require(GameMod::Jumpscare, "objectives");
    // An empty list means all skins and passes. The loop body runs only for ids read from the
    // file, so "gloomers" exists when it is named in the failure.
    for (const int id : layout.gloomers)
        if (!Catalogues::Get().FindGloomer(id))
            node["gloomers"].Fail(fmt::format("there is no gloomer {}", id));
    return layout;
}

// Both areas become the same rectangle, so code that picks either of them needs no special case.
// Without a monster side the ordinary counts and areas stay.
void MatchLayout::UseMonsterSide() {
    if (!monsterSide)
        return;
    humans = monsterSide->humans;
    monsters = monsterSide->monsters;
    areaA = areaB = monsterSide->area;
}

} // namespace gloomers
