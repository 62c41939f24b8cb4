/*
 * Keeps the scenes a World can build and those it has loaded, and turns load and unload calls into
 * queued requests. Load, LoadAsync and Unload resolve their scene with Require and queue it with
 * Enqueue; RunPending later carries the request out through Build or TearDown and completes the
 * shared operation. LoadNow skips the queue and calls Build directly.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float ReadyProgress = 0.9f;

} // namespace

Scenes& Scenes::Current() {
    return World::Current().Slot<Scenes>();
}

void Scenes::Register(std::string name, std::function<void()> builder) {
    // A scene's build index is its position in known, and a lookup stops at the first match, so a
    // second scene of the same name could not be reached by name.
    if (IndexOf(name) >= 0)
        throw std::invalid_argument(fmt::format("there already is a scene \"{}\"", name));
    known.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    names.reserve(known.size());
    for (const Known& scene : known)
        names.push_back(scene.name);
    return names;
}

int Scenes::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(known, name, &Known::name);
    return found == known.end() ? -1 : static_cast<int>(found - known.begin());
}

std::string Scenes::NameOf(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < std::ssize(known) ? known[buildIndex].name : "";
}

int Scenes::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0)
        Log::Error("There is no scene \"{}\"", name);
    return index;
}

int Scenes::Require(int buildIndex) const {
    if (!NameOf(buildIndex).empty())
        return buildIndex;
    Log::Error("There is no scene with build index {}", buildIndex);
    return -1;
}

Scenes::Operation Scenes::Load(std::string_view name, LoadMode mode) {
    return Enqueue(Require(name), mode, 0);
}

Scenes::Operation Scenes::Load(int buildIndex, LoadMode mode) {
    return Enqueue(Require(buildIndex), mode, 0);
}

Scenes::Operation Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Enqueue(Require(name), mode, 1);
}

Scenes::Operation Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    return Enqueue(Require(buildIndex), mode, 1);
}

Scenes::Operation Scenes::Unload(std::string_view name) {
    return Enqueue(Require(name), std::nullopt, 0);
}

Scenes::Operation Scenes::Unload(int buildIndex) {
    return Enqueue(Require(buildIndex), std::nullopt, 0);
}

Scenes::Operation Scenes::Enqueue(int buildIndex, std::optional<LoadMode> mode, int framesToWait) {
    auto operation = std::make_shared<SceneOperation>();
    // Require has already logged the unknown scene. An operation that is done lets a routine
    // waiting on it carry on.
    if (buildIndex < 0)
        operation->isDone = true;
    else
        requests.push_back({buildIndex, mode, framesToWait, operation});
    return operation;
}

void Scenes::LoadNow(std::string_view name, LoadMode mode) {
    if (const int index = Require(name); index >= 0)
        Build(index, mode);
}

bool Scenes::IsLoaded(std::string_view name) const {
    // An unknown name becomes -1, which no entry in open has, so the answer is false. A scene
    // still being built counts as loaded, since Build lists it first.
    return std::ranges::find(open, IndexOf(name), &Loaded::buildIndex) != open.end();
}

Scenes::Loaded Scenes::Active() const {
    return building.value_or(open.empty() ? limbo : open.front());
}

SceneId Scenes::ActiveId() const {
    return Active().id;
}

int Scenes::ActiveIndex() const {
    return Active().buildIndex;
}

void Scenes::RunPending() {
    // Taking the whole list first means that requests made while these run wait for the next pass,
    // and that putting a held one back does not disturb the loop.
    for (Request& request : std::exchange(requests, {})) {
        SceneOperation& operation = *request.operation;
        // With framesToWait at 1, the first pass only sets progress to 0.9 and the second builds,
        // if activation is allowed by then. A held request does not stop those behind it.
        if (request.framesToWait > 0 || !operation.allowSceneActivation) {
            request.framesToWait = 0;
            operation.progress = ReadyProgress;
            requests.push_back(std::move(request));
            continue;
        }
        Log::Guarded(fmt::format("the scene \"{}\"", NameOf(request.buildIndex)), [&] {
            if (request.mode)
                Build(request.buildIndex, *request.mode);
            else
                TearDown([&](const Loaded& scene) { return scene.buildIndex == request.buildIndex; });
        });
        operation.progress = 1;
        // Says that the request was dealt with, not that the scene is loaded; IsLoaded answers
        // that.
        operation.isDone = true;
    }
}

void Scenes::Build(int buildIndex, LoadMode mode) {
    if (mode == LoadMode::Replace)
        TearDown([](const Loaded&) { return true; });

    // Listed before the builder runs, so that new root objects join this scene. Ids count up from
    // limbo's 1: the first load gets 2, the next 3, even for the same scene.
    building = open.emplace_back(Loaded{SceneId{++lastId}, buildIndex});
    try {
        World::Current().Objects().Build(known[buildIndex].builder);
    } catch (...) {
        building.reset();
        open.pop_back();
        throw;
    }
    // Reset before the event, so root objects that a listener makes join the oldest loaded scene,
    // which after an additive load may not be this one.
    building.reset();
    loaded.Raise(NameOf(buildIndex));
}

void Scenes::TearDown(const std::function<bool(const Loaded&)>& matches) {
    ObjectStore& objects = World::Current().Objects();
    unloading = true;
    for (const Loaded& scene : open)
        if (matches(scene))
            objects.DestroyScene(scene.id);
    // Entries go only after their objects are destroyed, so until then IsLoaded still finds the
    // scene. The predicate runs twice for each scene and must answer the same both times.
    std::erase_if(open, matches);
    // A Replace load matches limbo too. An unload never does, as limbo's build index is -1.
    if (matches(limbo))
        objects.DestroyScene(limbo.id);
    unloading = false;
}

} // namespace gloomers
