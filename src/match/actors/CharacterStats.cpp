/*
 * Carries an actor through each of its lives: set up, hurt, killed and, for a bot, handed back to
 * the pool. A hit enters at `TakenDamage`, which lowers the health in `SufferHit`, informs both
 * sides and, on the first deadly hit, marks the victim dead, credits the attacker and goes on to
 * `OnDead`. A bot then passes through `OnBotDead`, which updates the match's counts and, for a
 * gloomer, releases its hunters. Components are reused, so `InitializeStats` has to run before
 * each life to undo what the last one left.
 */
#include "match/actors/CharacterStats.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/HapticSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actors/PickUpItem.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "shooter/inventory/Inventory.h"

#include <algorithm>

namespace gloomers {
namespace {

using Vandor::GameManager;

// Points follow the killer's side, not the victim's: a killer with the human tag gets 10, any
// other 20.
constexpr int HumanKillScore = 10;
constexpr int MonsterKillScore = 20;

float SurvivalMonsterHealth(int wave, bool boss) {
    constexpr float bossHealth = 200;
    constexpr float crowdHealth = 80;
    constexpr float healthPerWave = 10;
    if (boss)
        return bossHealth;
    // The two big waves make up in numbers what they lack in health.
    if (wave == 4 || wave == 5)
        return crowdHealth;
    // Wave 1 gives 100 and wave 3 gives 120. Waves 4 and 5 have already returned 80, so wave 6
    // goes on at 150.
    return CharacterStats::FullHealth + healthPerWave * static_cast<float>(wave - 1);
}

} // namespace

void CharacterStats::OnCreate() {
    // Kept once per component, because `ScaleDetectRange` multiplies this and not the current
    // range: 20 scaled by 1.5 in two lives is 30 both times, not 45.
    ownDetectRange = detectRange;
    if (IsPlayer())
        TessalyV01::EventRegister::QVEventStartListening<IngameEvent>(*this);
}

void CharacterStats::OnDestroy() {
    TessalyV01::EventRegister::QVEventStopListening<IngameEvent>(*this);
}

void CharacterStats::OnQVEvent(IngameEvent event) {
    if (IsPlayer() && event.EventType == IngameEventType::RequestCharacterStat)
        IngameEvent::SetCharacterStat(this);
}

void CharacterStats::OnUpdate() {
    // The player also walks in scenes without a match.
    if (!GameManager::Existing())
        return;
    const GameManager& game = GameManager::Ins();
    const bool halted = game.GamePause || game.isGameOver;
    if (IsGloomer())
        KeepVoiceRunning(!halted && !die);
    if (IsPlayer() && HapSource && (halted || die))
        HapSource->Stop();
    if (hand && !hand->ItemOnHand && CompareTag(game.CurrentPlayerTeam))
        hand->HasWeapon = false;
}

void CharacterStats::KeepVoiceRunning(bool playing) {
    // `OnUpdate` calls this again and again, so it acts only when the wanted state differs;
    // otherwise a running voice would get `Play` on every update.
    if (!SoundFxBotAudio || SoundFxBotAudio->IsPlaying() == playing)
        return;
    if (playing)
        SoundFxBotAudio->Play();
    else
        SoundFxBotAudio->Stop();
}

void CharacterStats::InitializeStats(const GunData* gData, bool reward, bool monster3D, bool boss) {
    const GameManager& game = GameManager::Ins();
    const bool inWave = game.Mod == GameMod::Survival && IsGloomer();
    Is3DMonster = monster3D;
    maxHealth = inWave ? SurvivalMonsterHealth(game.CurrentWave, boss) : FullHealth;
    CurrentTarget = nullptr;
    if (IsPlayer()) {
        healthChangeUI.Raise(maxHealth);
        HasJetPack = false;
        if (gData)
            playerInvent->AddDefaultItemOnGame(gData->GunItem, !reward);
    } else {
        // Hiding a bot ends its armour timer, which would leave the armour on for good.
        ArmorBuff = false;
    }
    // Forgets the last life's gun, or a reused bot would still count as armed.
    if (hand)
        hand->Clear();
    die = false;
    currentHealth = maxHealth;
}

void CharacterStats::Wear(const Gloomer& skin, int damage) {
    Damage = static_cast<float>(damage);
    IndexMonster = skin.Id;
    spriteRend->sprite = skin.Img;
    if (const auto animator = spriteRend->GetComponent<Animator>())
        animator->SetController(skin.RuntimeAnimatorController);
    SetVoice(skin.SoundName);
}

void CharacterStats::SetVoice(const std::string& name) {
    SoundFxBot = name;
    // `at` throws for a name missing from the table. `AudioManager::OnCreate` fills that table, so
    // it must have run first.
    SoundFxBotAudio->clip = AudioManager::Instance()->SoundBot.at(name);
}

Vec3 CharacterStats::Centre() const {
    return GetTransform().TransformPoint(GetComponent<Collider>()->center);
}

void CharacterStats::Heal() {
    currentHealth = maxHealth;
    healthChangeUI.Raise(currentHealth);
}

void CharacterStats::PlayerReHealth() {
    maxHealth = FullHealth;
    currentHealth = FullHealth;
}

void CharacterStats::StaminaChange(bool moving) {
    if (CompareTag(ConstantString::MONSTER_TAG))
        staminaChangeEvent.Raise(*this, moving);
}

void CharacterStats::TakenDamage(float dmg, Ref<CharacterStats> attacker) {
    // Armour skips `SufferHit`, so the health stays as it was and a living actor leaves at the
    // health check below.
    if (!ArmorBuff)
        SufferHit(dmg);
    const bool credited = attacker && attacker != this;
    if (credited && !ArmorBuff && !die) {
        hurtByEvent.Raise(*attacker);
        attacker->hitLandedEvent.Raise(currentHealth <= 0);
    }
    if (currentHealth > 0)
        return;

    if (credited) {
        // Raised while `CurrentTarget` is still set, so a listener can see whom the gloomer was
        // after.
        if (!Is3DMonster && attacker->IsGloomer())
            attacker->botNewAtkDelegate.Raise(*attacker);
        attacker->CurrentTarget = nullptr;
        if (attacker->IsPlayer() && attacker->CompareTag(ConstantString::MONSTER_TAG))
            attacker->killHumanUIEvent.Raise();
    }
    // A body that is hit again gets this far with its health at 0: the attacker still drops its
    // target, but the kill is counted once.
    if (die)
        return;
    // Set before the calls below, so that a further hit coming from one of their listeners cannot
    // score the same kill twice.
    die = true;
    if (credited)
        attacker->ScoreKill();
    OnDead();
}

void CharacterStats::SufferHit(float dmg) {
    if (bloodFx && CompareTag(ConstantString::MONSTER_TAG))
        MatchPools::Spawn(MatchPools::VFX, MatchPools::HitSplash, bloodFx->GetTransform().Position());
    if (IsPlayer()) {
        hitEffectEvent.Raise();
        if (HapSource && DataManager::Instance()->playerData.VibrateOn)
            HapSource->Play();
    }
    AudioManager::Instance()->Play("Hit");
    const bool anyHitKills = GameManager::Ins().Mod == GameMod::Jumpscare;
    // Health stops at zero: 30 damage on 25 health leaves 0, not -5. In mode Jumpscare the amount
    // does not matter.
    currentHealth = anyHitKills ? 0 : std::max(currentHealth - dmg, 0.0f);
    if (IsPlayer())
        healthChangeUI.Raise(currentHealth);
}

void CharacterStats::ScoreKill() {
    if (killCountEvent.Count() == 0)
        return;
    if (CompareTag(ConstantString::HUMAN_TAG)) {
        KillCount += HumanKillScore;
        GameManager::Ins().DecreaseWaveMonster();
    } else {
        KillCount += MonsterKillScore;
    }
    killCountEvent.Raise(KillCount, IndexHuman);
}

void CharacterStats::OnDead() {
    GameManager& game = GameManager::Ins();
    if (IsPlayer()) {
        if (HapSource)
            HapSource->Stop();
        if (!game.UiKilledCustom)
            dieEventReload.Raise();
    } else {
        OnBotDead();
    }
    game.CountOnKill();
}

void CharacterStats::OnBotDead() {
    GameManager& game = GameManager::Ins();
    CurrentTarget = nullptr;
    if (CompareTag(game.CurrentPlayerTeam)) {
        game.RemoveFromBoardTeam(IndexHuman);
        game.CurrentTeamIndex.push_back(IndexHuman);
    }
    if (IsGloomer()) {
        ReleaseHunters();
        --game.numberMonster;
        KeepVoiceRunning(false);
    } else {
        --game.numberHuman;
    }
    if (!Is3DMonster)
        MatchPools::Return(ConstantString::POOLNAME, GetObject());
}

void CharacterStats::DieEffect(BaseBot& bot) {
    MatchPools::Return(ConstantString::POOLNAME, bot.GetObject());
}

void CharacterStats::AddHunter(CharacterStats& hunter) {
    Hunter = hunter;
    // A bot may choose the same target again and is still listed once.
    if (std::ranges::find(CurrentHunters, Hunter) == CurrentHunters.end())
        CurrentHunters.push_back(Hunter);
}

void CharacterStats::ReleaseHunters() {
    // A hunter may have been hidden or have turned to somebody else since, so only one that is
    // still after this gloomer loses its target.
    for (const Ref<CharacterStats>& hunter : CurrentHunters)
        if (hunter && hunter->GetObject().IsActiveInHierarchy() && hunter->CurrentTarget == &GetObject())
            hunter->CurrentTarget = nullptr;
    CurrentHunters.clear();
}

} // namespace gloomers
