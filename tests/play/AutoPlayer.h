#pragma once

#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "play/Route.h"

#include <optional>
#include <vector>

namespace gloomers {

class CharacterStats;
class PlayFixture;
class Transform;

/// Plays a match with a stick, a mouse and keys. It reads the game to see, and changes nothing but through input.
/// It takes no ad offer.
class AutoPlayer {
public:
    enum class Ending { None, Won, Lost, Died };

    explicit AutoPlayer(PlayFixture& game) : game(game) {}

    /// Plays the match that is loaded until an end screen is up, or for `seconds`.
    Ending Play(float seconds);

private:
    // AutoPlayer.cpp: the screens, the fight and the feet.
    Ending AnswerScreens();
    void Act();
    void Plan();
    void Fight(Vec3 heading);
    Vec3 Unstick(Vec3 heading);
    Route Escape(const std::vector<Vec3>& chasers);

    // AutoPlayerGoals.cpp: where to go, and the code lock.
    std::vector<Vec3> Goals() const;
    std::vector<Vec3> Objectives() const;
    std::vector<Vec3> Supplies() const;
    void DialCode();

    static CharacterStats& Self();
    static const Transform& Eyes();
    static Vec3 Feet();
    /// The nearest first.
    static std::vector<Ref<CharacterStats>> Enemies();
    static int RoundsLeft();

    PlayFixture& game;
    RandomGenerator random{1};
    Route route;
    Vec3 lastPlanFeet;
    Vec3 sidestep;
    int plansStuck = 0;
};

} // namespace gloomers
