#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Quitting.h"
#include "engine/scene/GameTimeHold.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace gloomers {

World::World(WorldSettings worldSettings)
    : settings(std::move(worldSettings)), clock(settings.launchedAt), random(settings.seed),
      objects(std::make_unique<ObjectStore>()), scheduler(std::make_unique<Scheduler>(clock)) {
    if (current)
        throw std::logic_error("there can be only one World at a time");
    current = this;
}

World::~World() {
    // The quit is under way: work that runs while the World ends is not cut short, for nothing would take the throw.
    quitWatch = nullptr;
    quitRequested = false;
    objects->Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    quitting = true;
    objects->DestroyEverything();
    scheduler->Clear();
    objects->Sweep();
    while (!slotsByAge.empty()) {
        const FilledSlot newest = std::move(slotsByAge.back());
        slotsByAge.pop_back();
        slots[newest.index] = nullptr;
    }
    current = nullptr;
}

void World::Tick(double realSeconds) {
    // A phone stops a paused game's frames altogether; a minimised window must not play on unseen either.
    const bool isHeld = paused || GameTimeHold::IsHeld();
    const float gamesScale = std::exchange(clock.timeScale, isHeld ? 0 : clock.timeScale);
    clock.Advance(realSeconds);
    clock.timeScale = gamesScale;

    Run(Phase::Input);
    Run(Phase::Pointers);
    objects->RunStarts();

    while (clock.BeginFixedStep()) {
        objects->RunFixedUpdates();
        Run(Phase::PhysicsStep);
        scheduler->ResumeAfterFixedStep();
        clock.EndFixedStep();
    }

    objects->RunUpdates();
    scheduler->RunTimers();
    scheduler->ResumeAfterUpdate();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(Phase::Navigation);
    objects->RunLateUpdates();
    Run(Phase::Layout);
    Run(Phase::Audio);
    Run(Phase::Draw);
    scheduler->ResumeAtEndOfFrame();

    objects->DestroyDoomed();
    Slot<Scenes>().RunPending();
    scheduler->Sweep();
    objects->Sweep();
}

void World::On(Phase phase, std::function<void()> work) {
    phases[static_cast<std::size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void World::Run(Phase phase) {
    // By index: a system may create another, which joins this very phase.
    const auto& systems = phases[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) // NOLINT(modernize-loop-convert)
        Log::Guarded("an engine system", *systems[i]);
}

void World::StartRoutine(Routine routine) {
    scheduler->Start(nullptr, std::move(routine));
}

void World::SetFocused(bool value) {
    if (std::exchange(focused, value) != value)
        objects->Broadcast("OnApplicationFocus", [value](Component& each) { each.OnApplicationFocus(value); });
}

void World::SetPaused(bool value) {
    if (std::exchange(paused, value) != value)
        objects->Broadcast("OnApplicationPause", [value](Component& each) { each.OnApplicationPause(value); });
}

bool World::CheckForQuit() {
    // The watch may take the platform's events in, which only the thread that runs the frames may do; work on another
    // thread, such as a bake's own, learns of a quit once that thread has.
    if (!quitRequested && quitWatch && std::this_thread::get_id() == thread && quitWatch())
        quitRequested = true;
    return quitRequested;
}

void World::StopIfQuitting() {
    if (CheckForQuit())
        throw Quitting{};
}

bool World::IsTearingDown() const {
    const Scenes* scenes = Find<Scenes>();
    return quitting || (scenes && scenes->IsUnloading());
}

World& World::ThrowNoWorld() {
    throw std::logic_error("there is no World");
}

std::size_t World::NextSlotIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* World::Fill(std::size_t index, std::shared_ptr<void> instance) {
    if (index >= slots.size())
        slots.resize(index + 1);
    slots[index] = instance.get();
    slotsByAge.push_back({index, std::move(instance)});
    return slots[index];
}

} // namespace gloomers
