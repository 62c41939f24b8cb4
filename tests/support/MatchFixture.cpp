/*
 * Builds a game ready for a match without going through its boot scenes: the constructor places
 * the lasting managers and registers a builder for the arena scene. Starting a match stores the
 * player's choices first and then loads the scene, whose builder reads the arena's layout at that
 * moment. The remaining helpers act on the running match through its singletons, so they come
 * after a start.
 */
#include "support/MatchFixture.h"

#include "ads/game/HandleFireBase.h"
#include "ads/remote/FireBaseBridge.h"
#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "content/match/MatchScene.h"
#include "content/match/MatchTemplates.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "screens/tutorial/IngameTutorial.h"
#include "shooter/player/FirstPersonController.h"

#include <utility>

namespace gloomers {
namespace {

const std::string ArenaScene = "Arena";

// The object is kept across scene loads, so the manager outlives the scene change in StartMap.
template <class Manager>
Manager& PlaceLasting(const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    DontDestroyOnLoad(object);
    return object.AddComponent<Manager>();
}

void BuildFloor() {
    SceneObject& floor = SceneObject::Create("Floor");
    floor.SetLayer(GameLayers::Environment);
    floor.SetTag(ConstantString::GROUND_TAG);
    // The box is 2 high and centred at y = -1, so its top face lies at -1 + 2 / 2 = 0.
    floor.GetTransform().SetPosition(Axis::Down);
    floor.AddComponent<BoxCollider>().size = {200, 2, 200};
}

} // namespace

// Holds one callback at a time: a second request before Watch replaces the first one's reward,
// though both placements stay in `offers`. The last action is dropped and does not run.
void ScriptedAds::ShowRewarded(Action callback, const std::string& placement, Action) {
    offers.push_back(placement);
    reward = std::move(callback);
}

void ScriptedAds::Watch() {
    ASSERT_TRUE(reward) << "no rewarded ad is showing";
    // Empties `reward` before the callback runs, so a callback that asks for another ad keeps its
    // new reward, and a second Watch without a new request fails the assertion.
    std::exchange(reward, {})();
}

MatchFixture::MatchFixture() {
    RegisterContent();
    PlayerModel& progress = PlaceDataManager().playerModel;
    progress.ingameTutorial = progress.ingameTutorialLess = progress.mazeTutorial = progress.interactTutorial = true;
    PlaceAudioManager();
    ads = PlaceLasting<ScriptedAds>("Ads");
    PlaceLasting<HandleFireBase>("Analytics");
    KEVO::FireBaseBridge::Instant();

    arena.playerStarts = {Spot{}};
    arena.areaA = {{-70, 0, 70}, {10, 10}};
    arena.areaB = {{70, 0, 70}, {10, 10}};
    // Runs at each load of the arena, not here, and reads `arena` and `furnishArena` through
    // `this`. A test must therefore change them before StartArena.
    Scenes::Current().Register(ArenaScene, [this] {
        BuildFloor();
        if (furnishArena)
            furnishArena();
        SceneObject::Create("Navigation").AddComponent<NavSurface>().settings.cellSize = 1;
        BuildMatch(arena);
    });
}

MatchFixture::~MatchFixture() {
    log.TakeErrors("Bitten: "); // A gloomer's teeth name what they touch at the error level, when nothing is wrong.
}

void MatchFixture::StartMap(const std::string& sceneName, const std::string& team) {
    Data().playerData.Team = team;
    Scenes::Current().LoadNow(sceneName);
    Step(4);
}

void MatchFixture::StartArena(GameMod mode, const std::string& team) {
    Data().playerData.PlayerModSelected = mode;
    // The mode must occur in the map data, because the found entry is used at once.
    Data().playerData.MapSelected = std::ranges::find(Data().GetMapData(), mode, &MapData::MapMod)->MapName;
    StartMap(ArenaScene, team);
}

void MatchFixture::SkipOpening() {
    // Waits with RunUntil's default limit of 10 seconds. On a timeout the assertion leaves this
    // function, and the count stays as it was. Since success sets `startCount` to 0, HoldBots has
    // to come after this call, or its hold is lost.
    ASSERT_TRUE(
        RunUntil([] { return !Game().GamePause && !(Game().startCam && Game().startCam->IsActiveAndEnabled()); }));
    IngameTutorial::Ins().HideLevelTutLess();
    Game().startCount = 0;
}

// The list is a snapshot: a bot that dies later stays in it until the next call.
std::vector<Ref<CharacterStats>> MatchFixture::Bots(CharacterType type) {
    auto bots = FindObjectsOfType<CharacterStats>();
    std::erase_if(bots, [type](const auto& bot) { return bot->type != type || bot->die; });
    return bots;
}

// An actor with a controller has its position at the middle of its body, so it is raised by half
// its height plus the skin. With a height of 2 and a skin of 0.1 it stands 1.1 above `feet`;
// without a controller it goes to `feet` itself.
void MatchFixture::Put(CharacterStats& actor, Vec3 feet) {
    const auto body = actor.GetComponent<CharacterController>();
    actor.GetTransform().SetPosition(body ? feet + Axis::Up * (body->height / 2 + body->skinWidth) : feet);
}

void MatchFixture::LookAt(Vec3 point) {
    const Vec3 angles = Math::EulerAngles(Math::LookRotation(point - Game().plCam->GetTransform().Position()));
    Player().GetTransform().SetEulerAngles({0, angles.y, 0});
    // The body takes only the yaw, and the pitch goes to the controller as a signed angle: 350
    // degrees becomes -10.
    Player().GetComponent<Ferrox::FirstPersonController>()->rotationX = Math::DeltaAngle(0, angles.x);
}

void MatchFixture::KillAll(CharacterType type) {
    for (const Ref<CharacterStats>& bot : Bots(type))
        bot->TakenDamage(bot->currentHealth, Player());
}

SceneObject& MatchFixture::Lay(const std::string& pickup, Vec3 floor) {
    return *MatchPools::Spawn(ConstantString::POOLPICKUP, pickup, floor + Axis::Up * PickupHeight);
}

// Replaces the whole file, so it holds just the latest key. Both strings go into the JSON
// unescaped and must contain no quotes or backslashes. The fetch is asynchronous, hence the wait
// until the value can be read back.
void MatchFixture::SetRemote(const std::string& key, const std::string& value) {
    WriteFile("remote.json", fmt::format(R"({{"{}": "{}"}})", key, value));
    KEVO::FireBaseBridge::Instant().FetchDataAsync();
    ASSERT_TRUE(RunUntil([&] { return KEVO::FireBaseBridge::GetValueRemote(key).StringValue() == value; }));
}

} // namespace gloomers
