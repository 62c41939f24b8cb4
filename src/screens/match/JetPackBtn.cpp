/*
 * Drains the jetpack's energy while the button is held. This class only spends energy: whoever
 * grants it has to raise `StartTime` and clear `NoTime`, which starts out true.
 */
#include "screens/match/JetPackBtn.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "match/driver/GameManager.h"

namespace gloomers {
namespace {

constexpr float MazeCapacity = 1;
constexpr float InfinityMazeCapacity = 50;

} // namespace

void JetPackBtn::OnStart() {
    const Ref<Vandor::GameManager> game = Vandor::GameManager::Existing();
    if (game && game->Mod == GameMod::Maze)
        totalTime = MazeCapacity;
    if (game && game->Mod == GameMod::InfinityMaze)
        totalTime = InfinityMazeCapacity;
}

void JetPackBtn::OnPointerDown(const PointerEvent&) {
    IsHolding = true;
    // Without this, a release and a new press within one frame would leave the old routine running
    // beside the new one, and the energy would drain twice as fast.
    StopRoutine(draining);
    draining = StartRoutine(DrainEnergy());
}

Routine JetPackBtn::DrainEnergy() {
    while (IsHolding && !NoTime) {
        StartTime = Math::Clamp(StartTime - Time::Delta(), 0, totalTime);
        co_await NextFrame{};
        // With 4 of 10 seconds left the ring is 0.4 full.
        circleFill->fillAmount = StartTime / totalTime;
        if (IsHolding && StartTime <= 0) {
            IsHolding = false;
            NoTime = true;
        }
    }
}

} // namespace gloomers
