/*
 * Assembles a running match from a checked layout and the mode stored in the player's data. The
 * GameManager is the hub: rules, spawner, player, cameras and objectives are all written into its
 * fields. The order matters, because the HUD needs the player's parts, the objectives need the
 * HUD, and the maze's pin needs the player already wired into the driver. The maze's overview and
 * the jumpscare screen are added only for their own modes.
 */
#include "content/match/MatchScene.h"

#include "content/characters/Characters.h"
#include "content/hud/Hud.h"
#include "content/match/Fittings.h"
#include "content/match/LevelFixtures.h"
#include "content/match/MatchTemplates.h"
#include "content/match/Objectives.h"
#include "content/player/Player.h"
#include "content/ui/Kit.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "match/audio/NearbyEnemyDetect.h"
#include "match/audio/TriggerDetectSound.h"
#include "match/base/ConstantString.h"
#include "match/bots/UI_Gloomer_Atk.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "match/driver/OverviewPin.h"
#include "match/objectives/WaypointInteracter.h"
#include "match/spawn/MapNavmesh.h"
#include "match/spawn/MapPatrolling.h"
#include "match/spawn/MazeSpawner.h"
#include "match/spawn/SpawnController.h"
#include "match/spawn/SpawnPoints.h"
#include "screens/match/UIController.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

/// From the floor to the centre of the player's capsule.
constexpr float PlayerHeight = 1.05f;
constexpr int JumpscareSortingOrder = 20;

void SetRules(GameManager& game, const MatchLayout& layout, GameMod mode) {
    game.numberHuman = layout.humans;
    game.numberMonster = layout.monsters;
    game.limitedTime = layout.timeLimit;
    // The infinite maze has no clock, and Jumpscare has one only with a limit above 0. Other modes
    // use time whatever the limit: Jumpscare with 0 gives false, Normal with 180 gives true.
    game.UseTime = mode != GameMod::InfinityMaze && (mode != GameMod::Jumpscare || layout.timeLimit > 0);
    game.monsterSpeedMulti = layout.monsterSpeed;
    game.detectRangeMul = layout.monsterSight;
    game.monsterSizeMul = layout.monsterSize;
    game.TotalMonsterPerWave = layout.waves.monsters;
    // Derived from the list of counts, so that the two cannot disagree.
    game.WaveNum = static_cast<int>(layout.waves.monsters.size());
    game.BossNum = {layout.waves.bosses};
}

void BuildPools() {
    StockBots(Pools::Create(ConstantString::POOLNAME));
    StockPickups(Pools::Create(ConstantString::POOLPICKUP));
    StockProjectiles(Pools::Create(ConstantString::BAZOOKA_BULLETS));
    StockEffects(Pools::Create(MatchPools::VFX));
}

// Makes one child for each spot, in the file's order, raised by `height`: a pickup spot at y = 0
// is marked at 1.2. The yaw is not carried over, so a mark gives a place but no heading.
std::vector<Ref<Transform>> Mark(SceneObject& parent, const std::vector<Spot>& spots, float height) {
    std::vector<Ref<Transform>> marks;
    marks.reserve(spots.size());
    for (const Spot& spot : spots)
        marks.emplace_back(parent.CreateChild("Spot", spot.position + Axis::Up * height).GetTransform());
    return marks;
}

MapPatrolling& BuildArea(SceneObject& parent, const BotArea& layout) {
    auto& area = parent.CreateChild("Area", layout.centre).AddComponent<MapPatrolling>();
    area.Shape = AreaShape::Rect;
    // The second number of the layout's size runs along z: [20, 30] becomes {20, 0, 30}.
    area.spawnRectSize = {layout.size.x, 0, layout.size.y};
    return area;
}

// Walks the catalogue, not the ids, so the skins come in catalogue order and an id given twice
// adds its skin once. No ids at all selects every skin.
std::vector<const Gloomer*> ChooseSkins(const std::vector<int>& ids) {
    const DataManager& data = *DataManager::Instance();
    std::vector<const Gloomer*> skins;
    for (const Gloomer* skin : data.listGloomerData.Gloomers)
        if (ids.empty() || std::ranges::find(ids, skin->Id) != ids.end())
            skins.push_back(skin);
    return skins;
}

SpawnController& BuildSpawner(const MatchLayout& layout, GameMod mode) {
    SceneObject& object = SceneObject::Create("Spawner");
    // Both branches are used through the base type, so the wiring below is the same for a maze.
    SpawnController& spawner =
        mode == GameMod::Maze ? object.AddComponent<MazeSpawner>() : object.AddComponent<SpawnController>();
    spawner.spawnPoint = BuildArea(object, layout.areaA);
    spawner.spawnPoint2 = BuildArea(object, layout.areaB);
    spawner.spawnPoints = object.CreateChild("GloomerPoints").AddComponent<SpawnPoints>();
    // The returned marks are not needed here. They are made as children of the SpawnPoints object,
    // and have to be there before AddPointToList is called.
    Mark(spawner.spawnPoints->GetObject(), layout.gloomerPoints, 0);
    spawner.spawnPoints->AddPointToList();
    spawner.gloomers = ChooseSkins(layout.gloomers);
    spawner.locationGunSpawn = Mark(object, layout.gunSpots, PickupHeight);
    spawner.locationBuffSpawn = Mark(object, layout.buffSpots, PickupHeight);
    spawner.locationJetPackSpawn = Mark(object, layout.jetPackSpots, PickupHeight);
    return spawner;
}

// Only prepares the loop; a caller that wants it to play from the start sets playOnAwake. Unlike
// Fittings::AddSound, it takes the path with "sounds/" in front and sets no range.
AudioSource& AddLoop(SceneObject& object, std::string_view path) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = AudioClip::Load(path);
    source.loop = true;
    return source;
}

/// What the player needs only in a match: a hand for objectives, and ears for gloomers.
void AddSenses(const PlayerParts& player) {
    player.body.AddComponent<WaypointInteracter>();

    auto& nearby = player.body.AddComponent<NearbyEnemyDetect>();
    nearby.enemy = GameLayers::Mask(GameLayers::Monster);
    nearby.audioBreath = AddLoop(player.body, "sounds/player/Breath");
    nearby.audioScare = AddLoop(player.body, "sounds/player/Scare");

    // A child carries this sensor because AddSensor changes the layer of its object, and the body
    // has to keep its own.
    SceneObject& earshot = player.body.CreateChild("Earshot");
    auto& listener = earshot.AddComponent<TriggerDetectSound>();
    listener.player = player.stats;
    // The radius is taken from the listener's range, so the sphere and the component agree on how
    // far it hears.
    listener.sphereCollider = Fittings::AddSensor(earshot, listener.range);
}

void WirePlayer(GameManager& game, const PlayerParts& player) {
    game.playerStats = player.stats;
    game.realPlayerCam = player.head;
    game.plCam = player.camera;
    game.tpsCam = player.thirdPersonCamera.GetComponent<Camera>();
    // AddCamera returns a hidden camera, and nothing here shows this one.
    game.secondCam = Fittings::AddCamera(game.GetObject(), "SecondCamera", Vec3(0));
    game.secondCam->fieldOfView = player.camera.fieldOfView;
    game.secondCam->depth = 1;
}

// Needs WirePlayer to have run, as the pin follows the player's transform through
// `game.playerStats`.
void BuildMaze(GameManager& game, const MatchLayout& layout) {
    SceneObject& object = SceneObject::Create("Maze");
    game.mapNavmesh = object.AddComponent<MapNavmesh>();
    // Marks every start, raised to the capsule's centre: a start at y = 0 becomes a point at 1.05.
    game.mapNavmesh->startPoint = Mark(object, layout.playerStarts, PlayerHeight);
    game.startCam = Fittings::AddCamera(object, "OverviewCamera", layout.overviewCamera);
    game.startCam->GetTransform().SetEulerAngles({89, 0, 0});
    game.startCam->nearClip = 0.5f;
    // AddCamera hides what it makes, but the overview has to be on from the start.
    game.startCam->GetObject().SetActive(true);

    // As a child of the overview camera, the pin disappears together with it.
    SceneObject& marker = game.startCam->GetObject().CreateChild("You");
    auto& pin = marker.AddComponent<OverviewPin>();
    pin.target = game.playerStats->GetTransform();
    pin.picture = marker.AddComponent<SpriteRenderer>();
    pin.picture->sprite = Sprite("sprites/match/You");
    pin.picture->pivot = Anchor::Bottom;
    pin.picture->facing = Facing::Camera;
    // Drawn without depth test or fog, so that neither the walls nor the height of the camera hide
    // the pin.
    pin.picture->depthTest = false;
    pin.picture->fog = false;
}

void BuildJumpscareScreen() {
    SceneObject& object = SceneObject::Create("Jumpscare");
    auto& screen = object.AddComponent<UI_Gloomer_Atk>();
    screen.audioSource = object.AddComponent<AudioSource>();
    // Only the canvas is hidden. The component sits on the parent, which stays active.
    screen.MainCanvas = Kit::MakeScreen(Fittings::HiddenChild(object, "JumpscareCanvas"), JumpscareSortingOrder);
    screen.botSpine = BuildJumpscareFace(*screen.MainCanvas);
}

// Objectives take precedence over a goal when a map has both. With neither, the HUD gets its
// default settings.
HudSettings DescribeMatch(const MatchLayout& layout) {
    if (layout.objectives)
        return DescribeObjectives(*layout.objectives);
    if (layout.goal)
        return {.briefing = "Reach the finish before the time runs out. The gloomers are let loose in a few seconds!"};
    return {};
}

} // namespace

void BuildMatch(const MatchLayout& layout) {
    // The mode comes from the player's data, not from the layout, so it has to be set before this
    // call.
    const GameMod mode = DataManager::Instance()->playerData.PlayerModSelected;
    // The driver comes first: its start sets the mode, which the HUD and the weapons read in theirs.
    auto& game = SceneObject::Create("GameManager").AddComponent<GameManager>();
    SetRules(game, layout, mode);
    BuildPools();
    game.spawnController = BuildSpawner(layout, mode);

    // Mazes begin here too; their full set of starts goes to the MapNavmesh.
    const Spot& start = layout.playerStarts.front();
    const PlayerParts player = BuildPlayer(start.position, start.yaw);
    AddSenses(player);
    WirePlayer(game, player);

    const Hud hud = BuildHud(player.stats, player.controller, DescribeMatch(layout));
    hud.controller.timeCount = layout.timeLimit;

    SceneObject& level = SceneObject::Create("Level");
    BuildLevelFixtures(level, layout);
    if (layout.objectives)
        BuildObjectives(level, *layout.objectives, game, hud);
    if (mode == GameMod::Maze)
        BuildMaze(game, layout);
    if (mode == GameMod::Jumpscare) {
        BuildJumpscareScreen();
        AddLoop(level, "sounds/level/Night").playOnAwake = true;
    }
}

} // namespace gloomers
