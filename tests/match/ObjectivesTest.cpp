/*
 * Plays the objectives of Jumpscare maps through to the win, with levers, fuel cans and notes that
 * give a code, and then checks hints, doors, presents and faults in layout files. A shared fixture
 * places the items, the exit and the chest at known points. The tests walk the player between
 * these points by teleport and press the interact button. A move has to be followed by a few
 * frames before the match reacts to the new place, so the order of going, pressing and waiting
 * matters.
 */
#include "engine/core/JsonNode.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/driver/Cutscenes.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/Doors.h"
#include "match/objectives/InfiniteScroll.h"
#include "match/objectives/Present.h"
#include "match/objectives/ReceiveItem.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointContainer.h"
#include "screens/match/UIInteract.h"
#include "support/MatchFixture.h"

#include <set>

namespace gloomers {
namespace {

class MatchObjectives : public MatchFixture {
public:
    static constexpr Vec3 ExitAt{-30, 0, 0};
    static constexpr Vec3 ChestAt{0, 0, -20};

    // Puts the items ten units apart in a row, index 0 at x = 10 and index 1 at x = 20, so that
    // the player is at one of them at a time.
    static Vec3 ItemAt(int index) { return {10.0f * static_cast<float>(index + 1), 0, 10}; }

    // Every list gets the same spots, so only the list index tells which one a match has chosen.
    // Calling this again starts a new match.
    void Begin(ObjectiveKind kind, int items, int lists = 1) {
        std::vector<Spot> spots;
        for (int i = 0; i < items; ++i)
            spots.push_back({ItemAt(i)});
        arena.objectives = {kind, std::vector(lists, spots), {ExitAt}, {ChestAt}, {-20, 4, 10}};
        StartArena(GameMod::Jumpscare);
        SkipOpening();
    }

    // The four frames let the match notice the new place before the caller presses or checks
    // anything.
    void GoTo(Vec3 place) {
        Put(Player(), place);
        Step(4);
    }
    void Interact() { ui.Tap(*Hud().interactContainer->button); }

    static WaypointContainer& Container() { return *Game().generators; }
    static bool CanInteract() { return Hud().interactContainer->button->IsActiveInHierarchy(); }

    /// Leaves by the vehicle, whose scene lasts `seconds`, and gives the way that it has gone by the time of the
    /// result.
    Vec3 RideAway(Vec3 boardAt, float seconds) {
        const int gold = Data().StoredGold();
        const Transform& vehicle = *Game().cutsceneController->moveTarget;
        // A copy taken before boarding, while the vehicle reference goes on following the moving
        // object.
        const Vec3 start = vehicle.Position();
        GoTo(boardAt);
        Interact();
        RunFor(1);
        EXPECT_FALSE(Hud().GetObject().IsActiveSelf());
        EXPECT_EQ(&Camera::Main()->GetTransform(), Game().cutsceneController->cutsceneCamera.Get());
        // With the second above this stops 0.2 s before the scene ends, at 5.3 s for a scene of
        // 5.5 s. The result must be missing then and appear within the next 0.4 s.
        RunFor(seconds - 1.2f);
        EXPECT_FALSE(Hud().winCanvas->IsActiveInHierarchy());
        EXPECT_TRUE(RunUntil([] { return Hud().winCanvas->IsActiveInHierarchy(); }, 0.4));
        EXPECT_EQ(Data().StoredGold(), gold + 100);
        return vehicle.Position() - start;
    }
};

TEST_F(MatchObjectives, LeversAreHeldWithoutABreakAndOpenTheExit) {
    Begin(ObjectiveKind::Levers, 2);
    // Read from the lever itself, so the test follows a change of the holding time.
    const float hold = Container().waypointItems[0]->finishProgress;
    GoTo(ExitAt);
    // The exit offers nothing while levers are still open.
    EXPECT_FALSE(CanInteract());

    GoTo(ItemAt(0));
    Interact();
    RunFor(hold - 0.3);
    // Walking off breaks the hold. If progress were kept, the second hold would complete the lever
    // and the counter would not stay at 0/2.
    GoTo({0, 0, 0});
    GoTo(ItemAt(0));
    Interact();
    RunFor(hold - 0.3);
    EXPECT_EQ(Hud().waypointCounterText->text, "0/2");
    // Takes the second hold to 0.2 s past the full time.
    RunFor(0.5);
    EXPECT_EQ(Hud().waypointCounterText->text, "1/2");
    EXPECT_FALSE(CanInteract());

    GoTo(ItemAt(1));
    Interact();
    RunFor(hold + 0.2);
    GoTo(ExitAt);
    Interact();
    Step(2);
    EXPECT_TRUE(Hud().winCanvas->IsActiveInHierarchy());
    EXPECT_EQ(Hud().waypointCounterText->text, "2/2");
}

TEST_F(MatchObjectives, CansAreCarriedOneAtATimeAndTheTruckDrivesOff) {
    Begin(ObjectiveKind::GasCans, 2);
    // Three units to the side of the exit, near enough both to deliver cans and to board.
    const Vec3 beside = ExitAt + Axis::Right * 3.0f;
    GoTo(beside);
    GoTo(ItemAt(0));
    GoTo(ItemAt(1));
    // The second can stays where it lies while the first is carried, and picking one up does not
    // count as delivery.
    EXPECT_EQ(Container().remain, 2);
    EXPECT_EQ(Container().countItems.size(), 1u);
    EXPECT_TRUE(Container().deliveryPoints[0]->vfxAndIndicator->IsActiveSelf());

    GoTo(beside);
    EXPECT_EQ(Container().remain, 1);
    // One can is still missing, so the truck cannot be boarded yet.
    EXPECT_FALSE(CanInteract());
    GoTo(ItemAt(1));
    GoTo(beside);
    EXPECT_TRUE(Near(RideAway(beside, 5.5f), {0, 0, 50}, 0.01f));
}

TEST_F(MatchObjectives, NotesGiveTheCodeWhichOpensTheChestAndTheHelicopter) {
    Begin(ObjectiveKind::Notes, 5);
    const std::vector<int> code = Container().GetWaypointListPass();
    const auto redOf = [&](int slot) {
        return ui.Find(fmt::format("Slot{}/Digit", slot)).GetComponent<Text>()->color.r;
    };
    // Picked up out of order to show that each digit goes to the slot of its own note. Note 2 is
    // left for later, and note 1 comes last because its slot is watched below.
    for (const int note : {3, 0, 4, 1}) {
        GoTo(ItemAt(note));
        Interact();
    }
    // A digit takes two seconds to fly to its slot, and four of five leave the slots steady.
    const float steady = redOf(0);
    RunFor(1.8);
    EXPECT_EQ(ui.TextOf("Slot1"), "?");
    RunFor(0.3);
    EXPECT_EQ(ui.TextOf("Slot1"), std::to_string(code[1]));
    RunFor(0.5);
    // An exact comparison, since even the beginning of a blink would change the colour.
    EXPECT_EQ(redOf(0), steady);

    // The fifth sets every slot blinking from black to white and back, a second each way.
    GoTo(ItemAt(2));
    Interact();
    // Waits out the two-second flight of the last digit, after which the blinking starts from
    // black.
    RunFor(2.05);
    EXPECT_TRUE(Container().waypoints.empty());
    for (const float red : {0.0f, 1.0f, 0.0f}) {
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_NEAR(redOf(slot), red, 0.2f) << slot;
        RunFor(1);
    }

    GoTo(ChestAt + Axis::Forward * 2.0f);
    Interact();
    ui.Wait(0.5f);
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_EQ(ui.TextOf(fmt::format("Slot{}", slot)), std::to_string(code[slot]));
        // Both ways round, and past the ends.
        const bool up = slot % 2 == 0;
        // Even slots turn up and odd ones down. For a 3, slot 0 needs 13 presses with its extra
        // full turn, slot 2 needs 3 and slot 1 needs 10 - 3 = 7. The remainder turns the ten
        // presses for a 0 into none.
        for (int press = 0; press < (up ? code[slot] + (slot == 0 ? 10 : 0) : (10 - code[slot]) % 10); ++press) {
            ui.Tap(fmt::format("Wheel{}/{}", slot, up ? "Up" : "Down"));
            ui.Wait(0.15f);
        }
    }
    for (const auto& wheel : FindObjectsOfType<PasswordScroll>()) {
        const int shown = Math::RoundToInt(-wheel->contentPanelTransform->AnchoredPosition().y / InfiniteScroll::Step);
        // A wheel may have gone a full turn, so 13 steps count as digit 3.
        EXPECT_EQ(shown % 10, wheel->index);
    }
    // The bolt slides for a second, and the lock closes as it stops.
    RunFor(0.8);
    EXPECT_TRUE(ui.IsShown("Locker"));
    RunFor(0.4);
    EXPECT_FALSE(ui.IsShown("Locker"));
    // The helicopter rises straight up, whereas the truck moves along z.
    EXPECT_TRUE(Near(RideAway(ExitAt + Axis::Right * 3.0f, 11), {0, 100, 0}, 0.01f));
}

TEST_F(MatchObjectives, ARevivedPlayerComesBackWithTheCodePanelShut) {
    Begin(ObjectiveKind::Notes, 5);
    GoTo(ChestAt + Axis::Forward * 2.0f);
    Interact();
    ui.Wait(0.5f);
    ASSERT_TRUE(ui.IsShown("Locker"));

    // Kills the player while the code panel is still open, which is the state that the revive has
    // to clean up.
    Player().TakenDamage(1000, nullptr);
    ui.Tap("Death/ReviveOffer/Accept");
    ads->Watch();
    ui.Wait(0.5f);
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_FALSE(ui.IsShown("Locker"));
}

TEST_F(MatchObjectives, AMapThatWasWonKeepsItsFirstList) {
    std::set<int> chosen;
    for (int match = 0; match < 6; ++match) {
        Begin(ObjectiveKind::Levers, 1, 3);
        chosen.insert(Container().listIndex);
    }
    // Before a win the choice of list varies between matches.
    EXPECT_GT(chosen.size(), 1u);

    Game().WinJumpscare();
    for (int match = 0; match < 3; ++match) {
        Begin(ObjectiveKind::Levers, 1, 3);
        EXPECT_EQ(Container().listIndex, 0);
        // One waypoint from one list, not three, so the lists that were not chosen leave nothing
        // in the scene.
        EXPECT_EQ(FindObjectsOfType<Waypoint>().size(), 1u);
    }
}

TEST_F(MatchObjectives, AHintPointsOutOneObjectiveOrAllAsTheRemoteValueSays) {
    // Set before the match starts, so that it begins with the single hint.
    SetRemote("isShowAllHint", "false");
    Begin(ObjectiveKind::Levers, 4);
    const auto highlighted = [] {
        return std::ranges::count_if(Container().waypointItems, [](const auto& item) { return item->highlighted; });
    };
    Game().ShowHint();
    EXPECT_EQ(highlighted(), 1);
    // Too weak to kill. The revive is called directly and points out one more objective, while the
    // offer afterwards shows all four.
    Player().TakenDamage(1, nullptr);
    Game().RevivePlayer();
    EXPECT_EQ(highlighted(), 2);
    Game().ShowHintOffer();
    EXPECT_EQ(highlighted(), 4);
}

TEST_F(MatchObjectives, ADoorStaysOpenUntilTheLastActorHasLeft) {
    // The flag chooses the kind of door: true gives the double one at z = 20, false the single one
    // at x = 30.
    arena.doors = {{{{0, 0, 20}}, true}, {{{30, 0, 0}}, false}};
    arena.monsters = 1;
    StartArena(GameMod::Normal);
    HoldBots();
    GoTo({30, 0, -3});
    RunFor(1.1);
    EXPECT_TRUE(Near(FindObjectOfType<SingleDoor>()->Door->Forward(), Axis::Right));

    const auto door = FindObjectOfType<DoubleDoor>();
    // The gloomer stands on the far side while the player comes and goes, so it alone must keep
    // the door open.
    Put(*Gloomers()[0], {0, 0, 23});
    GoTo({0, 0, 17});
    GoTo({0, 0, 0});
    RunFor(1.1);
    EXPECT_FLOAT_EQ(door->Door->LocalPosition().x, 2.15f);

    // A death has to count as leaving. The door would otherwise wait forever for an actor that no
    // longer exists.
    KillAll(CharacterType::AIMonster);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(door->Door2->LocalPosition().x, -0.7260479f);
}

TEST_F(MatchObjectives, APresentOpensItsPopupOnce) {
    arena.presents = {{{0, 0, 10}}};
    arena.monsters = 1;
    StartArena(GameMod::Normal);
    GoTo({0, 0, 10});
    EXPECT_TRUE(Game().isPause);
    EXPECT_EQ(Time::Scale(), 0);
    // The present is gone once it has opened, so walking over the same place cannot open it again.
    EXPECT_FALSE(FindObjectOfType<Present>());
}

using MatchLayoutFile = MatchFixture;

// Each case pairs the members of a layout with the field that the error message must name. All are
// read for Maze, so the otherwise valid layout fails as well, because it has no goal.
TEST_F(MatchLayoutFile, FaultsNameTheField) {
    const std::string areas =
        R"("areas": [{"centre": [0, 0, 0], "size": [1, 1]}, {"centre": [0, 0, 0], "size": [1, 1]}])";
    const std::string valid = R"("playerStarts": [[0, 0, 0, 90]], )" + areas;
    const std::pair<std::string, std::string> cases[] = {
        {R"("playerStarts": [], )" + areas, "playerStarts"},
        {valid + R"(, "humans": -1)", "humans"},
        {valid + R"(, "gunSpot": [])", "gunSpot"},
        {valid + R"(, "waves": {"monsters": [1, 1, 1, 1, 1, 1]})", "waves.monsters"},
        {valid + R"(, "objectives": {"kind": "notes", "lists": [[[0, 0, 0]]]})", "objectives.lists[0]"},
        {valid, "\"goal\""},
        {valid + R"(, "goal": [0, 0, 9], "gloomers": [3, 99])", "gloomers"},
    };
    // The fourth number of a player start is its yaw. This also proves that the base text is
    // accepted, so the cases built on it fail through what they add or, for Maze, lack.
    EXPECT_EQ(MatchLayout::Read(JsonNode::Parse("{" + valid + "}", "map")).playerStarts[0].yaw, 90);
    for (const auto& [members, field] : cases) {
        const JsonNode file = JsonNode::Parse("{" + members + "}", "map");
        EXPECT_THAT([&] { MatchLayout::ReadFor(GameMod::Maze, file); },
                    ::testing::ThrowsMessage<AssetError>(::testing::HasSubstr(field)));
    }
}

} // namespace
} // namespace gloomers
