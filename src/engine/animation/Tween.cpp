/*
 * Runs changes over time for the current World. A handle shares its state with the World's list,
 * which is advanced once in each Tweens phase. A state waits for its predecessor and then for its
 * delay, builds its blender, and feeds it eased progress until the passes are used up. States that
 * have ended are dropped after the whole list has been advanced.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gloomers {

// A state whose target has died keeps the status Running, so ask IsRunning rather than comparing
// the status.
struct TweenState {
    enum class Status { Running, Completed, Killed };

    Lifetime target;
    float seconds = 0;
    std::function<Tweens::Blender()> begin;
    Tweens::Blender blend;
    std::function<void()> onComplete;
    std::shared_ptr<TweenState> predecessor;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    double elapsed = 0;
    Status status = Status::Running;

    bool IsRunning() const { return status == Status::Running && target.IsAlive(); }
    bool IsEndless() const { return passes < 0; }
    bool IsCancelled() const { return status != Status::Completed && !IsRunning(); }

    void Advance() {
        // A predecessor that was killed or lost its target takes this tween along, and on later
        // steps whatever waits for this one.
        if (predecessor && predecessor->IsCancelled())
            status = Status::Killed;
        if (!IsRunning() || (predecessor && predecessor->IsRunning()))
            return;
        // The frame in which the predecessor ended was spent on it.
        if (std::exchange(predecessor, nullptr))
            return;
        elapsed += realTime ? Time::UnscaledDelta() : Time::Delta();
        const double running = elapsed - delay;
        if (running < 0)
            return;
        // Three passes of 2 seconds end at 6. A duration of zero ends here even when endless,
        // which also keeps the division below away from zero.
        if (seconds <= 0 || (!IsEndless() && running >= static_cast<double>(seconds) * passes)) {
            Finish();
            return;
        }
        // With 2 seconds a pass, 5 seconds give pass 2 and progress 0.5.
        const double pass = std::floor(running / seconds);
        Show(Math::TruncateToInt(pass), static_cast<float>(running / seconds - pass));
    }

    // Shows the end of the last pass. For Yoyo with 2 passes that is pass 1 run backwards, so the
    // tween ends where it began.
    void Finish() {
        Show(std::max(passes, 1) - 1, 1);
        // The blender may have thrown, killed this tween or destroyed the target; then the
        // completion must not run.
        if (!IsRunning())
            return;
        // Set before the callback, which therefore sees the tween as ended and cannot complete it
        // a second time.
        status = Status::Completed;
        if (const auto action = std::exchange(onComplete, nullptr))
            Log::Guarded("a tween's completion", action);
    }

    // Yoyo at 0.25 of pass 1 eases 0.75. Incremental adds the finished passes after easing, so
    // pass 2 runs from 2 to 3.
    void Show(int pass, float progress) {
        const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
        const float passed = loopType == LoopType::Incremental ? static_cast<float>(pass) : 0;
        try {
            // Created on the first showing, so that starting values are read after the delay.
            // Completing a tween that still waits also gets here.
            if (!blend)
                blend = begin();
            blend(passed + Eased(ease, backwards ? 1 - progress : progress));
        } catch (...) {
            status = Status::Killed;
            Log::CurrentException("a tween");
        }
    }
};

namespace {

struct TweenSystem {
    explicit TweenSystem(World& world) {
        world.On(Phase::Tweens, [this] { Update(); });
    }

    /// Visits those that are there now: callbacks may add more.
    void ForEach(const std::function<void(const std::shared_ptr<TweenState>&)>& visit) const {
        std::ranges::for_each(std::vector(tweens), visit);
    }

    void Update() {
        ForEach([](const auto& tween) { tween->Advance(); });
        std::erase_if(tweens, [](const auto& tween) {
            if (tween->IsRunning())
                return false;
            tween->onComplete = nullptr; // it may hold a handle to its own tween
            return true;
        });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

TweenSystem& System() {
    return World::Current().Slot<TweenSystem>();
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state)
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state)
        state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        // A count of 0 means one pass, and any negative count is endless.
        state->passes = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::UseRealTime(bool realTime) const {
    if (state)
        state->realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (state)
        state->onComplete = std::move(action);
    return *this;
}

// From an empty handle, `next` gets no predecessor and so does not wait.
Tween Tween::Then(const Tween& next) const {
    if (next.state)
        next.state->predecessor = state;
    return next;
}

bool Tween::IsActive() const {
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (IsActive())
        state->status = TweenState::Status::Killed;
}

void Tween::Complete() const {
    // The completion may overwrite this very handle.
    if (const auto held = state; IsActive() && !held->IsEndless())
        held->Finish();
}

Tween Tweens::Custom(const Tracked& target, float seconds, std::function<Blender()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target.GetLifetime();
    state->seconds = seconds;
    state->begin = std::move(begin);
    System().tweens.push_back(state);
    return Tween(std::move(state));
}

// Only marks the tweens; the next Update removes them, so this can be called from within a tween's
// callback.
void Tweens::Kill(const Tracked& target) {
    System().ForEach([&](const auto& tween) {
        if (tween->target == target.GetLifetime())
            Tween(tween).Kill();
    });
}

// Includes tweens that still wait for a delay or a predecessor, but not those that the completions
// add.
void Tweens::CompleteAll() {
    System().ForEach([](const auto& tween) { Tween(tween).Complete(); });
}

} // namespace gloomers
