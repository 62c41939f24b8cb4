/*
 * Paces a bot's attacks and lands their damage. `CalculateConditionAtk` comes first and stores the
 * target's stats in `characterStats`; `Attack` then runs down a cooldown and hits whatever is
 * stored there. `SetTimeSave` restarts the cooldowns around an attack, except for a 3D gloomer,
 * which has none. When a flat gloomer in Jumpscare mode has the player stored,
 * `MonsterBotAtkStyle` may hide its body and send the event that opens the jumpscare.
 */
#include "match/bots/BotAtkController.h"

#include "ads/remote/FirebaseRemoteData.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/PickUpItem.h"
#include "match/audio/AudioManager.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

/// Units a second, before the map's multiplier.
constexpr float JumpscareSpeed = 8;

bool IsJumpscareGloomer(const CharacterStats& stats) {
    return stats.IsGloomer() && !stats.Is3DMonster && GameManager::Ins().Mod == GameMod::Jumpscare;
}

} // namespace

void BotAtkController::OnEnable() {
    // A bot is enabled again for its next life, which must not start with the target of the last
    // one.
    characterStats = nullptr;
    if (!GloomerOb)
        return;
    GloomerOb->SetActive(true);
    auto& killed = GetComponent<CharacterStats>()->botNewAtkDelegate;
    // Removing first keeps one subscription however often the bot is enabled.
    killed.Remove(this);
    killed.Add(this, &BotAtkController::MonsterBotAtkStyle);
}

bool BotAtkController::CalculateConditionAtk(BaseBot& bot) {
    const CharacterStats& stats = *bot.stats;
    if (!stats.CurrentTarget)
        return false;
    // A human bot needs a weapon in hand and a target with the monster tag. Other types skip this
    // test.
    if (stats.type == CharacterType::AIHuman &&
        !(stats.hand->HasWeapon && stats.CurrentTarget->CompareTag(ConstantString::MONSTER_TAG)))
        return false;
    return CanStartAtk(bot);
}

// Success has side effects: the agent stays stopped until `AtkState::OnExit` releases it.
// `characterStats` is replaced even when the answer is no, and becomes null for a target without
// stats.
bool BotAtkController::CanStartAtk(BaseBot& bot) {
    const SceneObject& target = *bot.stats->CurrentTarget;
    characterStats = CacheComponent<CharacterStats>::GetComponent(target);
    if (!characterStats || glm::distance(bot.stats->Centre(), characterStats->Centre()) > rangeAtk)
        return false;
    if (bot.stats->IsGloomer())
        AudioManager::Instance()->Pause(bot.stats->SoundFxBot);
    bot.Face(target.GetTransform().Position());
    bot.agent->isStopped = true;
    return true;
}

void BotAtkController::Attack(BaseBot& bot) {
    if (bot.stats->type == CharacterType::AIHuman)
        PerformAtk(bot, timeGunAtk, false);
    else
        PerformAtk(bot, timeMeleeAtk, true);
}

void BotAtkController::PerformAtk(BaseBot& bot, float period, bool melee) {
    float& cooldown = melee ? saveTimeMelee : saveTimeGun;
    // The hit comes on the call after the cooldown has run out: with a period of 1 and frames of
    // 0.25 s, four calls bring it to 0 and the fifth strikes.
    if (cooldown > 0) {
        cooldown -= Time::Delta();
        return;
    }
    // A 3D gloomer is paced by its clip.
    if (!melee || !bot.stats->Is3DMonster)
        cooldown = period;
    PerformGBotAtk(bot);
}

void BotAtkController::PerformGBotAtk(BaseBot& bot) {
    // The local copy keeps both calls on one victim, even if a listener of `attacked` changes
    // `characterStats`.
    if (const Ref<CharacterStats> victim = characterStats) {
        attacked.Raise(*victim);
        victim->TakenDamage(bot.stats->Damage, bot.stats);
    }
}

void BotAtkController::SetTimeSave(BaseBot& bot) {
    if (bot.stats->Is3DMonster)
        return;
    saveTimeGun = timeGunAtk;
    saveTimeMelee = timeMeleeAtk;
    SetTimeJumpscare(bot);
}

void BotAtkController::SetTimeJumpscare(BaseBot& bot) {
    if (IsJumpscareGloomer(*bot.stats)) {
        // With no cooldown left the first `Attack` strikes at once. Later strikes wait the full
        // period again.
        saveTimeGun = 0;
        saveTimeMelee = 0;
    }
}

void BotAtkController::SetSpeed(BaseBot& bot) {
    if (IsJumpscareGloomer(*bot.stats))
        bot.agent->speed = GameManager::Ins().monsterSpeedMulti * JumpscareSpeed;
}

void BotAtkController::MonsterBotAtkStyle(CharacterStats& attacker) {
    if (!IsJumpscareGloomer(attacker) || !characterStats || !characterStats->IsPlayer() ||
        !FirebaseRemoteData::NEWATKABOTONOFF())
        return;
    GameManager& game = GameManager::Ins();
    game.UiKilledCustom = true;
    GloomerOb->SetActive(false);
    UIController::Ins().HideUIController(false);
    IngameEvent::Trigger(IngameEventType::Show2DHittedCanvas, _currentSprite->sprite, attacker.IndexMonster);
    // This holds the bots' state machines: `BotStateMachine::OnUpdate` only clears the path while
    // it is set.
    game.GameTempPause = true;
}

void BotAtkController::TurnOffUIAtk() {
    GloomerOb->SetActive(true);
    UIController::Ins().HideUIController(true);
}

} // namespace gloomers
