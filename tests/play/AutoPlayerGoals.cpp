/*
 * Supplies the places that AutoPlayer::Plan weighs against each other, and works the code lock for
 * AnswerScreens. Goals picks by game mode and by the rounds left, and hands on to Objectives or
 * Supplies where those apply. The result is a set of candidates, not a decision: Plan takes the
 * one with the shortest route that keeps clear of chasers, so the order here matters only between
 * equal lengths.
 */
#include "play/AutoPlayer.h"

#include "engine/scene/Find.h"
#include "match/actors/BuffItemController.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/objectives/ChestInteract.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/InteractContainer.h"
#include "match/objectives/ReceiveItem.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointInteracter.h"
#include "play/PlayFixture.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers {
namespace {

constexpr int FewRounds = 12;
constexpr float FightingDistance = 14;

template <class Things>
std::vector<Vec3> PositionsOf(const Things& things) {
    std::vector<Vec3> positions;
    for (const auto& thing : things)
        positions.push_back(thing->GetTransform().Position());
    return positions;
}

} // namespace

std::vector<Vec3> AutoPlayer::Goals() const {
    const Vandor::GameManager& match = *Vandor::GameManager::Existing();
    if (match.Mod == GameMod::Jumpscare)
        return Objectives();
    if (match.Mod == GameMod::Maze) {
        // The nearest goal is taken, so a gun is fetched only while one lies nearer than the way out.
        std::vector<Vec3> goals = RoundsLeft() == 0 ? Supplies() : std::vector<Vec3>{};
        // The at(0) throws if nothing in the scene carries this tag, so a maze must have its final
        // position.
        goals.push_back(FindObjectsWithTag(ConstantString::FINALPOS).at(0)->GetTransform().Position());
        return goals;
    }
    if (match.IsMonsterSide()) {
        auto prey = Enemies();
        // Armoured humans are left out as prey; Plan counts the same flag as dangerous.
        std::erase_if(prey, [](const auto& human) { return human->ArmorBuff; });
        return PositionsOf(prey);
    }

    // With 11 rounds it looks for supplies, with 12 it fights. If no pickup is found, it fights in
    // either case.
    std::vector<Vec3> goals = RoundsLeft() < FewRounds ? Supplies() : std::vector<Vec3>{};
    const auto enemies = PositionsOf(Enemies());
    // The nearest enemy is chosen in a straight line, but the distance is judged along the route.
    // At a route of 20 it walks closer; at 10 its own feet are the goal, so it stands and shoots.
    // With no enemies either, the list stays empty and Plan turns to Escape.
    if (goals.empty() && !enemies.empty())
        goals.push_back(Route(Feet(), enemies.front()).Length() > FightingDistance ? enemies.front() : Feet());
    return goals;
}

// The checks run from the last stage back to the first: an exit beats everything, then a carried
// item goes to its delivery points, and only then are new things sought. The match must have its
// generators, as they are dereferenced unchecked.
std::vector<Vec3> AutoPlayer::Objectives() const {
    const WaypointContainer& objectives = *Vandor::GameManager::Existing()->generators;
    if (const auto exits = FindObjectsOfType<InteractContainer>(); !exits.empty())
        return PositionsOf(exits);
    if (Self().GetComponent<WaypointInteracter>()->isHoldingItem)
        return PositionsOf(objectives.deliveryPoints);

    // This is a copy, so erasing from it leaves the match's own waypoints alone. Empty entries are
    // dropped before the chest test can touch them, and chests become goals only when no other
    // waypoint is left.
    auto open = objectives.waypoints;
    std::erase_if(open, [](const Ref<Transform>& each) { return !each || each->GetComponent<ChestInteract>(); });
    return open.empty() ? PositionsOf(FindObjectsOfType<ChestInteract>()) : PositionsOf(open);
}

std::vector<Vec3> AutoPlayer::Supplies() const {
    std::vector<Ref<SceneObject>> pickups = FindObjectsWithTag(ConstantString::WEAPON_TAG);
    std::ranges::copy(FindObjectsWithTag(ConstantString::HEAVYWEAPON_TAG), std::back_inserter(pickups));
    // A pickup stays only if it has the attachments manager and its NoAds is set.
    std::erase_if(pickups, [](const Ref<SceneObject>& pickup) {
        const auto gun = pickup->GetComponent<Ferrox::FirearmAttachmentsManager>();
        return !gun || !gun->NoAds;
    });
    return PositionsOf(pickups);
}

void AutoPlayer::DialCode() {
    // The digits are read off the HUD, where the notes have put them.
    for (int wheel = 0; game.ui.IsShown(fmt::format("Locker/Wheel{}", wheel)); ++wheel) {
        // The first pass turns nothing, so an unknown digit leaves the wheels untouched and keeps
        // "?" away from stoi below.
        const std::string digit = game.ui.TextOf(fmt::format("Code/Slot{}", wheel));
        if (digit == "?")
            return;
    }
    for (int wheel = 0; game.ui.IsShown(fmt::format("Locker/Wheel{}", wheel)); ++wheel) {
        // A digit of 3 becomes three taps up, which counts on the wheel standing at 0.
        for (int turns = std::stoi(game.ui.TextOf(fmt::format("Code/Slot{}", wheel))); turns > 0; --turns) {
            if (!game.ui.CanTap(fmt::format("Locker/Wheel{}/Up", wheel)))
                return;
            game.ui.Tap(fmt::format("Locker/Wheel{}/Up", wheel));
            game.ui.Wait(0.15f);
        }
    }
    game.ui.Wait(1.5f);
}

} // namespace gloomers
