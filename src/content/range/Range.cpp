/*
 * Builds two scenes, the shooting range and the loading screen, and registers their builders by
 * name. The range starts from a map file: BuildMap makes the surroundings, and the file's match
 * data then tells where actors, targets and furnishings go. Each actor gets a slot that spawns and
 * respawns it at a fixed point held by one shared SpawnManager. The HUD and the death camera are
 * handed to the framework's GameManager as templates.
 */
#include "content/range/Range.h"

#include "content/maps/MapBuilder.h"
#include "content/maps/MapFile.h"
#include "content/range/RangeParts.h"
#include "content/ui/Kit.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Scenes.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/hud/GameManager.h"
#include "shooter/hud/LoadingScreen.h"
#include "shooter/player/DeathCamera.h"

namespace gloomers {
namespace {

using namespace Ferrox;

constexpr int LoadingSortingOrder = 50;
constexpr float RespawnSeconds = 4;
// From a start point on the floor to the capsule's centre, the same 1.05 that BuildPlayer adds.
// Change the two together.
constexpr Vec3 FeetToBody{0, 1.05f, 0};

void BuildDeathCamera(SceneObject& root) {
    root.SetTag(Camera::MainTag);
    root.AddComponent<Camera>();
    root.AddComponent<AudioListener>();
    auto& camera = root.AddComponent<DeathCamera>();
    camera.lookDistance = 1;
    camera.lookOffset = {2, 3, -5};
}

void AddPostProcessing() {
    auto& volume = SceneObject::Create("Global Volume").AddComponent<PostProcessVolume>();
    volume.depthOfField = DepthOfField{.active = false};
    volume.bloom = Bloom{.threshold = 1};
    volume.vignette = Vignette{};
    volume.colorGrading = ColorGrading{.contrast = 1.06f, .saturation = 1.12f};
}

/// Gives one actor a side of its own, so that it always comes back to the same place.
void AddActorSlot(SpawnManager& spawner, const Template& actor, Vec3 position, float yaw) {
    SceneObject& slot = SceneObject::Create(std::string(actor.Name()) + " Slot");
    Transform& point = spawner.GetObject().CreateChild("Point", position).GetTransform();
    point.SetLocalEulerAngles({0, yaw, 0});
    auto& manager = slot.AddComponent<ActorManager>();
    manager.actorPrefap = actor;
    manager.spawnOnAwake = true;
    manager.respawnable = true;
    // The size before the push below is the index of the side about to be added: 0 for the first
    // actor, 1 for the next. Pushing first would make every actor point one side too far.
    manager.teamID = static_cast<int>(spawner.sides.size());
    spawner.sides.push_back({{point}});
}

void AddActors(const JsonNode& layout) {
    auto& spawner = SceneObject::Create("Spawner").AddComponent<SpawnManager>();
    spawner.spawnRadius = 0.2f;
    spawner.respawnDelay = RespawnSeconds;
    // Added first, so the shooter gets team 0. Only the first player start is used.
    AddActorSlot(spawner, Template("Shooter", RangeParts::BuildShooter),
                 layout["playerStarts"][0].As<Vec3>() + FeetToBody, 0);
    // Dummy positions are taken as they stand, without FeetToBody, and the half turn makes the
    // dummies face the opposite way to the shooter. An empty list simply adds none.
    for (const Vec3& position : layout["dummies"].AsList<Vec3>())
        AddActorSlot(spawner, Template("Dummy", RangeParts::BuildDummy), position, 180);
}

void BuildRangeScene() {
    // The scene's name is also the name of its map file, so renaming one means renaming the other.
    const MapFile file = MapFile::Load(RangeParts::SceneName);
    BuildMap(file);
    AddPostProcessing();
    auto& holder = SceneObject::Create("Framework").AddComponent<GameManager>();
    holder.HUD = Template("RangeHud", RangeParts::BuildHud);
    holder.deathCamera = Template("Death Camera", BuildDeathCamera);
    RangeParts::AddPauseMenu();
    RangeParts::AddGrenadePool();
    AddActors(file.Match());
    RangeParts::AddTargets(file.Match());
    RangeParts::AddFurnishings(file.Match());
}

void BuildLoadingScene() {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("Loading Screen"), LoadingSortingOrder);
    screen.AddComponent<LoadingScreen>();
    const Image& cover = Kit::Backdrop(screen, "Cover", Palette::Panel, Palette::Mist);
    Kit::Pulse(Kit::Icon(cover, "aim", Placement::Centered({0, 90}, Vec2(260))));
    Kit::Label(cover, "Title", Placement::Centered({0, -140}, {900, 110}), "LOADING...", 84);
}

} // namespace

// Makes a root object, with nothing above it to move or scale it. The range's other builders share
// it.
SceneObject& RangeParts::PlaceObject(const char* name, Vec3 position, int layer) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    return object;
}

// Only hands over the builders; the scenes themselves are built when they are loaded.
void RegisterRange() {
    Scenes::Current().Register(RangeParts::SceneName, BuildRangeScene);
    Scenes::Current().Register(std::string(LoadingScreen::SceneName), BuildLoadingScene);
}

} // namespace gloomers
