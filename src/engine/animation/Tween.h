#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace gloomers {

class Transform;
struct TweenState;

enum class LoopType {
    Restart,
    Yoyo,       ///< Every other pass runs backwards.
    Incremental ///< Each pass goes on from where the last ended, by the same amount.
};

/// A handle to a change over time. It runs whether or not the handle is kept, also while its target is hidden, and
/// ends silently when the target is destroyed. By default it follows game time and eases with `Ease::OutQuad`.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes, or `forever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Keeps it going at time scale 0.
    Tween UseRealTime(bool realTime = true) const;
    Tween OnComplete(std::function<void()> action) const;
    /// Makes a sequence: `next` waits until this one completes, and is killed with it. Returns `next`.
    Tween Then(const Tween& next) const;

    bool IsActive() const;
    /// Stops it where it is; the completion does not run.
    void Kill() const;
    /// Jumps to the end and runs the completion. One that loops forever has no end, and goes on.
    void Complete() const;

private:
    std::shared_ptr<TweenState> state;
};

/// Tweens of a transform set out from where it is when their delay is over.
namespace Tweens {

/// Gets 0 at the start and 1 at the end. Overshooting eases and incremental loops go beyond.
using Blender = std::function<void(float)>;

/// The general form: `begin` is called once, when the delay is over.
Tween Custom(const Tracked& target, float seconds, std::function<Blender()> begin);

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tracked& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Value(const Tracked& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set);

enum class Along { X, Y, Z };

Tween Move(Transform& target, Vec3 to, float seconds);
Tween LocalMove(Transform& target, Vec3 to, float seconds);
/// Changes one coordinate and leaves the others free.
Tween MoveAxis(Transform& target, Along axis, float to, float seconds);
Tween LocalMoveAxis(Transform& target, Along axis, float to, float seconds);
/// Each Euler angle takes the shorter way.
Tween Rotate(Transform& target, Vec3 degrees, float seconds);
Tween LocalRotate(Transform& target, Vec3 degrees, float seconds);
Tween Scale(Transform& target, Vec3 to, float seconds);
/// Along a Catmull-Rom curve through the world points, at even speed but for the ease.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds);

/// Kills every tween of `target`.
void Kill(const Tracked& target);
/// Completes every tween that is running now.
void CompleteAll();

} // namespace Tweens
} // namespace gloomers
