#pragma once

#include "engine/core/Clock.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Routine.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace gloomers {

class ObjectStore;
class Scheduler;

/// The points of a frame where engine systems do their work, in order.
enum class Phase {
    Input,       ///< Devices become touches and actions.
    Pointers,    ///< Touches become pointer notices. Then come the OnStarts.
    PhysicsStep, ///< Once for each step that is due, after OnFixedUpdate. Then come OnUpdate, timers and routines.
    Tweens,
    Animation,
    Navigation, ///< Then comes OnLateUpdate.
    Layout,     ///< Whatever follows the frame's final poses: UI rectangles, particles, trails.
    Audio,
    Draw, ///< Then come end-of-frame routines, destruction and scene loads.
    Count
};

struct WorldSettings {
    std::filesystem::path dataFolder; ///< Where saves and preferences live.
    std::uint64_t seed = 1;
    Clock::CalendarTime launchedAt = std::chrono::system_clock::now();
};

/// One run of the game, and the owner of everything that lives in it. There is at most one at a time.
///
/// Destroying the World is quitting: components get OnApplicationQuit and are destroyed, and then the slots go, the
/// newest first.
class World {
public:
    explicit World(WorldSettings settings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return current ? *current : ThrowNoWorld(); }
    static bool Exists() { return current != nullptr; }

    /// Runs one frame that comes `realSeconds` after the last.
    void Tick(double realSeconds);
    /// Has `work` run in that phase of every frame. A system calls this from its constructor.
    void On(Phase phase, std::function<void()> work);

    /// This World's one T, made on first use from a `World&` or from nothing. All "static" state lives in slots.
    template <class T>
    T& Slot() {
        if (T* existing = Find<T>())
            return *existing;
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>)
            return Provide<T>(std::make_shared<T>(*this));
        else
            return Provide<T>(std::make_shared<T>());
    }
    /// Fills T's slot with a given implementation. One that it replaces lives on until the World ends.
    template <class T>
    T& Provide(std::shared_ptr<T> instance) {
        return *static_cast<T*>(Fill(SlotIndex<T>(), std::move(instance)));
    }
    /// Null while T's slot is empty.
    template <class T>
    T* Find() const {
        const std::size_t index = SlotIndex<T>();
        return index < slots.size() ? static_cast<T*>(slots[index]) : nullptr;
    }

    /// Starts a routine that belongs to no object and ends with the World at the latest.
    void StartRoutine(Routine routine);

    /// Tells the components, if it is a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return focused; }
    bool IsPaused() const { return paused; }

    /// From any thread.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// How the World learns of a quit that arrives while a long step keeps the frame from ending: a signal, or the
    /// window closed while its events wait. `watch` runs on the main thread, and may take the platform's events in.
    void WatchForQuit(std::function<bool()> watch) { quitWatch = std::move(watch); }
    /// Asked by long work between its steps, on the main thread: throws Quitting once the game is to end, which ends
    /// the work there, with nothing of it kept, and then the game.
    void StopIfQuitting();
    /// The same without a throw: whether the game is to end, with what the watch says taken in. Never while the World
    /// itself is ending. From any thread; on another than the World's own, the watch is not asked.
    bool CheckForQuit();
    /// True while a scene or the whole World is being destroyed. No singleton may be created then.
    bool IsTearingDown() const;

    const WorldSettings& Settings() const { return settings; }
    Clock& GetClock() { return clock; }
    RandomGenerator& GetRandom() { return random; }
    ObjectStore& Objects() { return *objects; }
    Scheduler& GetScheduler() { return *scheduler; }

private:
    struct FilledSlot {
        std::size_t index;
        std::shared_ptr<void> instance;
    };

    [[noreturn]] static World& ThrowNoWorld();
    static std::size_t NextSlotIndex();
    template <class T>
    static std::size_t SlotIndex() {
        static const std::size_t index = NextSlotIndex();
        return index;
    }
    void* Fill(std::size_t index, std::shared_ptr<void> instance);
    void Run(Phase phase);

    static inline World* current = nullptr;

    WorldSettings settings;
    Clock clock;
    RandomGenerator random;
    std::unique_ptr<ObjectStore> objects;
    std::unique_ptr<Scheduler> scheduler;
    std::vector<void*> slots;
    std::vector<FilledSlot> slotsByAge;
    std::vector<std::unique_ptr<std::function<void()>>> phases[static_cast<std::size_t>(Phase::Count)];
    bool focused = true;
    bool paused = false;
    /// Read by work on other threads.
    std::atomic<bool> quitRequested = false;
    bool quitting = false;
    /// The World's own thread, the one that made it: the only one on which the quit watch runs.
    std::thread::id thread = std::this_thread::get_id();
    std::function<bool()> quitWatch;
};

} // namespace gloomers
