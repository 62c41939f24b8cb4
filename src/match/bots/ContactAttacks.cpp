/*
 * Deals damage by touch, apart from the bots' states and cooldowns. Both triggers let
 * `HumanOfKind` filter what enters, one for the player and one for human bots, and name their
 * gloomer as the source of the damage.
 */
#include "match/bots/ContactAttacks.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"

namespace gloomers {
namespace {

/// The stats behind the collider, if it is a human of that kind.
Ref<CharacterStats> HumanOfKind(const Collider& collider, CharacterType kind) {
    // The tag is compared first, so scenery and gloomers never reach the component lookup.
    if (!collider.CompareTag(ConstantString::HUMAN_TAG))
        return {};
    const auto stats = CacheComponent<CharacterStats>::GetComponent(collider.GetObject());
    return stats && stats->type == kind ? stats : nullptr;
}

} // namespace

void VisualBotAttack::OnTriggerEnter(Collider& other) {
    Log::Error("Bitten: {}", other.GetObject().Name());
    if (const auto player = HumanOfKind(other, CharacterType::Player))
        player->TakenDamage(characterStats->Damage, characterStats);
}

void HumanKiller::OnTriggerEnter(Collider& other) {
    // The tag is read at each contact, so the trigger works only while its owner carries the
    // monster tag.
    if (!characterStats->CompareTag(ConstantString::MONSTER_TAG))
        return;
    if (const auto human = HumanOfKind(other, CharacterType::AIHuman))
        human->TakenDamage(CharacterStats::FullHealth, characterStats);
}

} // namespace gloomers
