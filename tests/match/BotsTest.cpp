/*
 * Plays short matches in a small arena and checks how bots wait, patrol, chase, bite, shoot, flee,
 * leap and land. A test first fills in the arena's settings, since starting the match reads them,
 * then places actors by hand and advances game time in steps or seconds before it looks at health,
 * targets, animation names and positions. Distances and times are chosen just on either side of a
 * limit, so a small change in tuning shows up here. The later tests share a second fixture for the
 * mode in which a catch shows a face on the screen.
 */
#include "engine/animation/SkeletonPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "match/actors/GameLayers.h"
#include "match/actors/PickUpItem.h"
#include "match/bots/AgentJumpToTarget.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BehindCam.h"
#include "match/bots/BotAtkController.h"
#include "match/bots/BotStateMachine.h"
#include "match/bots/BotStates.h"
#include "match/bots/UI_Gloomer_Atk.h"
#include "match/driver/MatchPools.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

// One gloomer is the default, so most tests can take the first of the list. A test that needs more
// sets the count again before it starts the arena.
class MatchBots : public MatchFixture {
public:
    MatchBots() { arena.monsters = 1; }

    static Vec3 Where(const Ref<CharacterStats>& actor) { return actor->GetTransform().Position(); }
    static BotStateMachine& MachineOf(const Ref<CharacterStats>& bot) { return *bot->GetComponent<BotStateMachine>(); }

    // The given point is the middle of the upper face. The box is 1 high and its centre lies 0.5
    // lower, so a top at y 15 gives a slab from 14 to 15 that reaches 4 to each side.
    static void AddLedge(Vec3 top) {
        SceneObject& ledge = SceneObject::Create("Ledge");
        ledge.SetLayer(GameLayers::Environment);
        ledge.GetTransform().SetPosition(top + Axis::Down * 0.5f);
        ledge.AddComponent<BoxCollider>().size = {8, 1, 8};
    }
};

TEST_F(MatchBots, AGloomerWaitsOutTheCountThenChasesAndStrikesAtItsPace) {
    StartArena(GameMod::Normal);
    const auto gloomer = Gloomers()[0];
    Put(*gloomer, {0, 0, 15});
    RunFor(2.5);
    EXPECT_TRUE(Near(Where(gloomer), {0, 0, 15}, 0.3f));

    ASSERT_TRUE(RunUntil([&] { return MachineOf(gloomer).AnimName() == "Atk"; }, 3));
    // The pace is read from the bot, not written down here. The two runs end 0.1 s before and 0.1
    // s after one period, so the first bite must come a whole period after the attack begins, and
    // there must be just one.
    const float period = gloomer->GetComponent<BotAtkController>()->timeMeleeAtk;
    RunFor(period - 0.1);
    EXPECT_EQ(Player().currentHealth, 100);
    RunFor(0.2);
    EXPECT_EQ(Player().currentHealth, 100 - gloomer->Damage);
    EXPECT_TRUE(RunUntil([] { return Player().die; }, 10));
}

TEST_F(MatchBots, AGloomerWithoutPreyPatrolsInNormalAndGoesForThePlayerInDeathMatch) {
    StartArena(GameMod::Normal);
    const Vec3 start = Where(Gloomers()[0]);
    // The place where it started is only compared by distance, as a patrol may set off in any
    // direction.
    EXPECT_TRUE(RunUntil([&] { return glm::distance(Where(Gloomers()[0]), start) > 2; }, 8));
    RunFor(5);
    EXPECT_FALSE(Gloomers()[0]->CurrentTarget);

    StartArena(GameMod::DeathMatch);
    SkipOpening();
    // The search for prey runs at an interval, so the test waits out one whole interval and a
    // little more before it expects a target.
    RunFor(Gloomers()[0]->GetComponent<BaseBot>()->TimeDetect + 0.2);
    EXPECT_EQ(Gloomers()[0]->CurrentTarget, &Player().GetObject());
}

TEST_F(MatchBots, AHumanFetchesAGunAndThenShootsGloomers) {
    arena.humans = 1;
    StartArena(GameMod::Normal);
    SkipOpening();
    const auto human = Humans()[0];
    const auto gloomer = Gloomers()[0];
    // With its state machine off the gloomer neither moves nor bites, and stays a standing mark
    // for the human's shots.
    MachineOf(gloomer).SetEnabled(false);
    Put(*human, {20, 0, 0});
    Put(*gloomer, {20, 0, 6});
    RunFor(0.2);
    // The gloomer is only 6 away, but the human has no gun yet and so does not take it as a
    // target.
    EXPECT_FALSE(human->CurrentTarget);

    // The nearer gun is gone before it gets there.
    Put(*human, {20, 0, 0});
    // From the human at x 20 this gun is 8 away and the rifle 12, so the nearer one must be chosen
    // first. Returning it to its pool then forces a new choice on the way.
    SceneObject& taken = Lay("SMG_1_MP5", {20, 0, -8});
    SceneObject& rifle = Lay("Sniper_1_AWM", {32, 0, 0});
    Step(3);
    EXPECT_EQ(human->CurrentTarget, &taken);
    MatchPools::Return("Pickup", taken);

    ASSERT_TRUE(RunUntil([&] { return human->hand->HasWeapon; }, 4));
    EXPECT_FALSE(rifle.IsActiveSelf());
    EXPECT_EQ(human->Damage, 15);
    ASSERT_TRUE(RunUntil([&] { return gloomer->currentHealth < 100; }, 5));
    // One hit of the rifle's 15 leaves 85. The wait ends at the first loss of health, so a second
    // hit cannot have been added yet.
    EXPECT_EQ(gloomer->currentHealth, 85);
    EXPECT_EQ(MachineOf(human).AnimName(), "LGAtk");
}

TEST_F(MatchBots, TouchingAGloomerKillsAHumanBotAndHurtsThePlayerOnce) {
    arena.humans = 1;
    StartArena(GameMod::Normal);
    HoldBots();
    const auto gloomer = Gloomers()[0];
    const std::string human = Humans()[0]->GetObject().Name();
    Put(*Humans()[0], Where(gloomer));
    Step(3);
    EXPECT_TRUE(Humans().empty());
    // The teeth name whatever they touch, at the error level.
    EXPECT_GE(log.TakeErrors("Bitten: " + human), 1);

    Put(Player(), Where(gloomer));
    // The two stay in contact for a whole second, yet the checks below allow one bite and one log
    // entry: touching hurts when it begins, not in every frame.
    RunFor(1);
    EXPECT_EQ(Player().currentHealth, 100 - gloomer->Damage);
    EXPECT_EQ(log.TakeErrors("Bitten: " + Player().GetObject().Name()), 1);
}

TEST_F(MatchBots, ThePlayersBoltsHurtGloomersButNotHumans) {
    arena.humans = 1;
    Data().playerData.PlayerGunSelected = Data().FindGunByName("Lazer");
    StartArena(GameMod::Normal);
    HoldBots();
    const auto human = Humans()[0];
    const auto gloomer = Gloomers()[0];
    RunFor(1);
    for (const auto& target : {gloomer, human}) {
        // The gloomer is shot first, at 10, and the human afterwards at 5, on the same line but
        // nearer. The human's health is read after both shots, so a bolt that strays into it
        // during the first one would show too.
        Put(*target, {0, 0, target == human ? 5 : 10});
        LookAt(target->Centre());
        ui.Hold("Fire", 0.05f);
        RunFor(1);
        if (target == gloomer)
            EXPECT_EQ(gloomer->currentHealth, 100 - Player().Damage);
    }
    EXPECT_EQ(human->currentHealth, 100);
}

TEST_F(MatchBots, AHumanFleesItsHunterAndAGloomerSeeksTheUnarmedAndGivesUpOnTheDistant) {
    arena.humans = 2;
    StartArena(GameMod::Normal);
    HoldBots();
    const auto humans = Humans();
    BaseBot& gloomer = *Gloomers()[0]->GetComponent<BaseBot>();
    // The armed human stands 5 from the gloomer and the unarmed one 10. Picking the farther one
    // proves that the missing gun decides, not the distance.
    Put(*gloomer.stats, {40, 0, 0});
    Put(*humans[0], {40, 0, 5});
    Put(*humans[1], {50, 0, 0});
    humans[0]->EquipWeaponDefault();
    Step(2);

    gloomer.DetectTargetNoWeapon();
    EXPECT_EQ(gloomer.stats->CurrentTarget, &humans[1]->GetObject());
    humans[1]->AddHunter(*gloomer.stats);
    BaseBot& prey = *humans[1]->GetComponent<BaseBot>();
    prey.RunFarAway();
    // The hunter is at x 40 and the prey at 50, so the flight goes straight on along x, by the
    // bot's own distance for running away.
    EXPECT_TRUE(Near(prey.agent->Destination(), {50 + prey.awayDistance, 0, 0}, 0.3f));

    // A chase is given up beyond twice the detection range. The row at 1.9 has to come first: it
    // keeps the target, which the row at 2.1 then needs in order to lose it.
    for (const auto& [distance, chased] : {std::pair{1.9f, true}, {2.1f, false}}) {
        Put(*humans[1], {40 + distance * gloomer.stats->detectRange, 0, 0});
        gloomer.StopChasing();
        EXPECT_EQ(static_cast<bool>(gloomer.stats->CurrentTarget), chased);
    }
}

TEST_F(MatchBots, AMonsterStrikesWithItsClipAndLeavesAfterItsDeathClip) {
    arena.waves = {{2, 1}, 0};
    StartArena(GameMod::Survival);
    SkipOpening();
    const auto monster = Gloomers()[0];
    Put(*monster, {0, 0, 2});
    ASSERT_TRUE(RunUntil([] { return Player().currentHealth < 100; }, 3));
    EXPECT_EQ(Player().currentHealth, 100 - monster->Damage);

    // The damage is far above the monster's health, so this one call kills it. It must stay
    // visible for its death clip, and the last check shows that it does not strike again
    // meanwhile.
    monster->TakenDamage(1000, Player());
    Step(5);
    EXPECT_TRUE(monster->GetObject().IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !monster->GetObject().IsActiveSelf(); }, 4));
    EXPECT_EQ(Player().currentHealth, 100 - monster->Damage);
}

TEST_F(MatchBots, AGloomerLeapsAtAFlyingPlayerButNotAtOneOnALedge) {
    furnishArena = [] { AddLedge({0, 15, 0}); };
    StartArena(GameMod::InfinityMaze);
    SkipOpening();
    // The player is 15 above the floor here, higher than the leap needs, but stands on the ledge.
    // The gloomer must therefore stay down.
    Put(Player(), {0, 15, 0});
    const auto gloomer = Gloomers()[0];
    ASSERT_TRUE(RunUntil([&] { return MachineOf(gloomer).IsGround(); }, 8));
    Put(*gloomer, {20, 0, 0});
    RunFor(0.5);
    EXPECT_TRUE(MachineOf(gloomer).IsGround());

    Player().currentHealth = 1e6f;
    // The ledge ends at 4 along x and z, so at (10, 18, 10) there is nothing under the player, and
    // now the leap is due. The huge health keeps bites from ending the match first.
    Put(Player(), {10, 18, 10});
    RunFor(0.7);
    EXPECT_GT(Where(gloomer).y, 10);
    EXPECT_TRUE(RunUntil([&] { return MachineOf(gloomer).IsGround(); }, 10));
}

TEST_F(MatchBots, AGloomerLeapsOnlyAtAPlayerMoreThanTenAboveAndNearEnough) {
    StartArena(GameMod::InfinityMaze);
    SkipOpening();
    Player().currentHealth = 1e6f;
    const auto gloomer = Gloomers()[0];
    const Vec3 from{-40, 0, 0};
    // The reach is the length of (dx - h, h): 14.4 for (20, 12), 49.5 for (60, 12), 61.2 for (72, 12).
    struct Leap {
        float ahead, above;
        bool leaps;
    };
    // The first row fails on height alone: its reach, the length of (12, 8), is 14.4 like that of
    // the second row, which leaps. The last two share a height and differ only in reach, which
    // puts the limit between 49.5 and 61.2.
    for (const auto& [ahead, above, leaps] :
         {Leap{20, 8, false}, Leap{20, 12, true}, Leap{60, 12, true}, Leap{72, 12, false}}) {
        // A row that leapt leaves the gloomer in the air, and the next row could not tell an old
        // leap from a new one.
        ASSERT_TRUE(RunUntil([&] { return MachineOf(gloomer).IsGround(); }, 10));
        Put(*gloomer, from);
        Put(Player(), from + Vec3{ahead, above, 0});
        Step(3);
        EXPECT_EQ(!MachineOf(gloomer).IsGround(), leaps) << ahead << " ahead, " << above << " above";
    }
}

TEST_F(MatchBots, AGloomerThatFallsOnAnEdgeOrPastTheLevelStillLands) {
    furnishArena = [] { AddLedge({30, 5, 0}); };
    StartArena(GameMod::InfinityMaze);
    HoldBots();
    const auto gloomers = Gloomers();
    // The ledge ends at x 34, so this gloomer comes down with its middle 0.6 past the edge. The
    // other one starts at x 120 and has to be brought back to about 99, where it can stand.
    Put(*gloomers[0], {34.6f, 8, 0});
    Put(*gloomers[1], {120, 8, 0});
    RunFor(4.5);
    EXPECT_TRUE(MachineOf(gloomers[0]).IsGround());
    EXPECT_TRUE(MachineOf(gloomers[1]).IsGround());
    EXPECT_TRUE(Near(Where(gloomers[1]), {99, 0, 0}, 2));
}

TEST_F(MatchBots, APackGoesBackToPatrollingWhenItsPreyIsDead) {
    arena.monsters = 5;
    arena.humans = 1;
    StartArena(GameMod::Normal);
    SkipOpening();
    const Vec3 spot{40, 0, 0};
    // The prey is kept from running, so the pack meets at a known spot.
    MachineOf(Humans()[0]).SetEnabled(false);
    Put(*Humans()[0], spot);
    // Five gloomers at steps of 72 degrees close the circle, each 8 from the prey. At the end each
    // must be more than 10 away, so one that merely stayed where it was put would fail.
    float bearing = 0;
    for (const auto& gloomer : Gloomers())
        Put(*gloomer, spot + Math::Euler(0, bearing += 72, 0) * Axis::Forward * 8.0f);

    RunFor(8);
    EXPECT_TRUE(Humans().empty());
    for (const auto& gloomer : Gloomers())
        EXPECT_GT(glm::distance(Where(gloomer), spot), 10);
}

TEST_F(MatchBots, EveryKindOfGunHitsAGloomerThatIsBitingThePlayer) {
    for (const char* gun : {"Pistol_2_Glock18", "Gatling", "Lazer", "Bazooka_RRG", "Grenade_Launcher"}) {
        // The gun is chosen before the arena starts, and each gun gets a new match, so that no
        // damage carries over from the gun before.
        Data().playerData.PlayerGunSelected = Data().FindGunByName(gun);
        StartArena(GameMod::Normal);
        SkipOpening();
        const auto gloomer = Gloomers()[0];
        Player().currentHealth = 1e6f;
        Put(*gloomer, {0, 0, 10});
        RunFor(2);
        // Unless the gloomer is biting at this moment, the shot would not test the close range
        // that matters here.
        ASSERT_EQ(MachineOf(gloomer).AnimName(), "Atk");
        ui.Hold("Fire", 0.2f);
        EXPECT_LT(gloomer->currentHealth, 100) << gun;
    }
}

TEST_F(MatchBots, TheJumpStateLastsWhileALinkIsCrossed) {
    furnishArena = [] {
        AddLedge({0, 5, -18});
        auto& link = SceneObject::Create("Link").AddComponent<NavLink>();
        // The link starts 4 behind the gloomer's place at z -6 and ends on the ledge, whose near
        // edge is at z -14. The player at z -21 stands on the same ledge, so the way to the prey
        // leads over the link.
        link.start = {0, 0, -10};
        link.end = {0, 5, -17};
    };
    StartArena(GameMod::Normal);
    SkipOpening();
    const auto gloomer = Gloomers()[0];
    BotStateMachine& machine = MachineOf(gloomer);
    Put(Player(), {0, 5, -21});
    Put(*gloomer, {0, 0, -6});
    gloomer->CurrentTarget = Player().GetObject();
    ASSERT_TRUE(RunUntil([&] { return machine.baseBot->NotOnGround(); }, 3));
    // The state is entered only once the bot has left the ground, in the middle of the crossing.
    // It must then hold until the far side, where the attack follows.
    machine.ChangeState(std::make_shared<JumpState>());
    Step();
    EXPECT_EQ(machine.AnimName(), "Jump");
    EXPECT_TRUE(RunUntil([&] { return machine.AnimName() == "Atk"; }, 3));
}

TEST_F(MatchBots, TheGroundRayLandsABotOnlyNearTheGround) {
    StartArena(GameMod::InfinityMaze);
    RunFor(1.2);
    const auto gloomer = Gloomers()[0];
    for (const auto& [height, landed] : {std::pair{2.0f, false}, {0.1f, true}}) {
        Put(*gloomer, {20, height, 0});
        // The ray is cast by a direct call right after the bot is placed, with no frame between,
        // so falling cannot change the height under test.
        MachineOf(gloomer).GroundDetection();
        EXPECT_EQ(MachineOf(gloomer).IsGround(), landed) << height;
    }
}

TEST_F(MatchBots, AnAgentLeapsToATargetThatItCannotWalkTo) {
    // No link leads up to this ledge, so walking cannot reach the goal 6 above the floor, and only
    // a leap brings the agent there.
    furnishArena = [] { AddLedge({0, 6, 30}); };
    StartArena(GameMod::Normal);
    const Vec3 goal{0, 6, 30};
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition(goal);
    const Template leaper("Leaper", [&](SceneObject& root) {
        auto& agent = root.AddComponent<NavAgent>();
        agent.speed = 10;
        auto& jump = root.AddComponent<AgentJumpToTarget>();
        jump.agent = agent;
        jump.rigidBody = root.AddComponent<RigidBody>();
        jump.rigidBody->isKinematic = true;
        jump.Target = target.GetTransform();
    });
    const Transform& body = leaper.Instantiate({0, 0, 15}, {}).GetTransform();

    RunFor(4);
    EXPECT_TRUE(Near(body.Position(), goal, 0.6f));
}

TEST_F(MatchBots, TheCameraLookTestHoldsItsAnswerNearARightAngle) {
    StartArena(GameMod::Normal);
    HoldBots();
    const auto gloomer = Gloomers()[0];
    BehindCam& test = *gloomer->behindCam;
    struct Case {
        Vec3 at;
        bool looking;
        bool answer;
    };
    // The order of the rows matters, since the flag carries over. At 20 to the side and 2 ahead or
    // behind, the gloomer is about 6 degrees off a right angle, and there the flag keeps its last
    // value: false in the first row, true in the third. The returned answer is false in both.
    for (const Case& step : {Case{{20, 0, 2}, false, false}, Case{{0, 0, 20}, true, true},
                             Case{{20, 0, -2}, true, false}, Case{{0, 0, -20}, false, false}}) {
        Put(*gloomer, step.at);
        EXPECT_EQ(test.CheckIfCameraIsLooking(), step.answer);
        EXPECT_EQ(test.cameraLooking, step.looking);
    }
    // Straight ahead of the camera, the way back to it is opposite to its forward.
    Put(*gloomer, {0, 0, 20});
    test.CheckIfCameraIsLooking();
    EXPECT_LT(test.forwardVectorTowardsCamera.z, -0.9f);
    EXPECT_LT(test.dotProductResult, -0.9f);
}

class MatchJumpscare : public MatchBots {
public:
    // The gloomer is set down 4 ahead of the player, on the ground, and does the rest itself. A
    // failed assertion here leaves only this helper, not the test that called it.
    void GetCaught() {
        Put(*Gloomers()[0], Math::Flat(Where(Player())) + Axis::Forward * 4.0f);
        ASSERT_TRUE(RunUntil([] { return Player().die; }, 2));
    }

    static UI_Gloomer_Atk& Scare() { return *FindObjectOfType<UI_Gloomer_Atk>(); }
};

TEST_F(MatchJumpscare, ACatchShowsTheFaceThenTheDeathScreenAndAReviveResetsEverything) {
    arena.gloomers = {4};
    arena.monsterSight = 0.5f;
    StartArena(GameMod::Jumpscare);
    SkipOpening();
    const auto gloomer = Gloomers()[0];
    // Taken after the start, when the arena's factor for sight has been applied. Comparing with it
    // after the revival shows that the factor is not applied a second time.
    const float sight = gloomer->detectRange;

    GetCaught();
    EXPECT_TRUE(Scare().MainCanvas->IsActiveSelf());
    EXPECT_EQ(Scare().botSpine->Skin(), "Bot4");
    EXPECT_FALSE(Hud().killedCanvas->IsActiveSelf());
    // The face shows for 1.5 s.
    RunFor(1.4);
    EXPECT_TRUE(Scare().MainCanvas->IsActiveSelf());
    EXPECT_FALSE(Hud().killedCanvas->IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(Scare().MainCanvas->IsActiveSelf());
    EXPECT_TRUE(Hud().killedCanvas->IsActiveSelf());

    Game().RevivePlayer();
    Step(2);
    ASSERT_EQ(Gloomers().size(), 1u);
    EXPECT_EQ(Gloomers()[0], gloomer);
    EXPECT_EQ(gloomer->detectRange, sight);
    // A second subscription would make one catch run its handler twice, so the revival must leave
    // just one.
    EXPECT_EQ(gloomer->botNewAtkDelegate.Count(), 1u);
    EXPECT_TRUE(gloomer->GetComponent<BotAtkController>()->GloomerOb->IsActiveSelf());

    // A later death of another kind must not be swallowed.
    Player().TakenDamage(1, nullptr);
    EXPECT_TRUE(Hud().killedCanvas->IsActiveSelf());
}

TEST_F(MatchJumpscare, WithTheRemoteSwitchOffACatchIsAnOrdinaryDeath) {
    // The switch is set before the arena starts, so that it already holds when the match is built.
    SetRemote("new_bot_atk_on_off", "false");
    StartArena(GameMod::Jumpscare);
    SkipOpening();
    GetCaught();
    EXPECT_FALSE(Scare().MainCanvas->IsActiveSelf());
    EXPECT_TRUE(Hud().killedCanvas->IsActiveSelf());
}

TEST_F(MatchJumpscare, AGloomerDropsAPlayerWhoGetsAway) {
    arena.monsterSight = 0.5f;
    arena.monsterSpeed = 0.25f;
    StartArena(GameMod::Jumpscare);
    SkipOpening();
    const auto gloomer = Gloomers()[0];
    EXPECT_EQ(gloomer->GetComponent<NavAgent>()->speed, 2);
    const float sight = gloomer->detectRange;

    // The distances are multiples of the sight. At 1.4 the player is out of sight but is already
    // hunted from the row before, and the hunt goes on; it ends somewhere between 1.4 and 1.6.
    for (const auto& [distance, hunted] : {std::pair{0.9f, true}, {1.4f, true}, {1.6f, false}}) {
        Put(*gloomer, Axis::Forward * sight * distance);
        Step(3);
        EXPECT_EQ(static_cast<bool>(gloomer->CurrentTarget), hunted) << distance;
    }
}

} // namespace
} // namespace gloomers
