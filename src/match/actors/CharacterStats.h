#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match/actors/CharacterType.h"
#include "match/base/IngameEvent.h"
#include "match/base/QVEventManager.h"
#include "shooter/weapons/ItemType.h"

#include <string>
#include <vector>

namespace gloomers {

class AudioSource;
class BaseBot;
class BehindCam;
class BotPatrollingController;
class BuffItemController;
class HapticSource;
class Joystick;
class PickUpItem;
class PickupClaim;
class PlayerAtkMelee;
class SpriteRenderer;
struct Gloomer;
struct GunData;

namespace Ferrox {
class FirearmAttachmentsManager;
class IInteractable;
class InteractablesManager;
class Inventory;
} // namespace Ferrox

/// The health, damage, score and buffs of one actor, player or bot, and what it picks up by walking into it.
/// Bots are pooled, so one component serves many lives; `InitializeStats` begins each.
class CharacterStats : public Component, public TessalyV01::QVEventListener<IngameEvent> {
public:
    static constexpr float FullHealth = 100;

    CharacterType type = CharacterType::Player;
    float maxHealth = FullHealth;
    float currentHealth = FullHealth;
    bool die = false;
    /// Dealt by each of this actor's attacks.
    float Damage = 0;
    float walkSpeed = 12; ///< The player's, in units a second.
    int KillCount = 0;
    int IndexHuman = 0; ///< The actor's row on the scoreboard.

    bool ArmorBuff = false; ///< Hits do nothing.
    bool HasJetPack = false;
    bool ReachTarget = false; ///< The player has found the way out of the maze.

    Ref<PickUpItem> hand;
    Ref<SceneObject> bloodFx; ///< Where the splash of a hit is shown.

    // Bots.
    std::string opponentTag; ///< Also the name of the opponents' layer.
    float detectRange = 0;
    Ref<SceneObject> CurrentTarget;
    Ref<CharacterStats> Hunter; ///< The last bot that chose this actor as its target.
    std::vector<Ref<CharacterStats>> CurrentHunters;
    Ref<BotPatrollingController> botPatrollingController;

    // Gloomers.
    bool Is3DMonster = false; ///< Stays when it dies, until its death clip has played.
    int IndexMonster = 0;     ///< The id of the skin that a flat gloomer wears.
    Ref<SpriteRenderer> spriteRend;
    std::string SoundFxBot; ///< The name of its voice.
    Ref<AudioSource> SoundFxBotAudio;
    Ref<BehindCam> behindCam;

    // The player.
    Ref<Ferrox::Inventory> playerInvent;
    Ref<Ferrox::InteractablesManager> interactablesManager;
    Ref<Joystick> flStick;
    Ref<SceneObject> bombThrower; ///< The arm, hidden between throws.
    Ref<HapticSource> HapSource;
    Ref<PlayerAtkMelee> playerAtkMelee;
    Ref<SpriteRenderer> gBotAva; ///< The player's body on the monster side.
    bool ToggleFpsCamView = false;

    /// The new score, and `IndexHuman`. An actor to whom nobody listens does not score.
    Event<int, int> killCountEvent;
    Event<> dieEventReload;
    Event<> hitEffectEvent;
    /// Raised on an actor that has lost health to another, with that attacker.
    Event<CharacterStats&> hurtByEvent;
    /// Raised on that attacker, with whether the hit was deadly.
    Event<bool> hitLandedEvent;
    Event<> killHumanUIEvent;
    /// These stats, and whether the player moves.
    Event<CharacterStats&, bool> staminaChangeEvent;
    Event<float> healthChangeUI;
    Event<WeaponMainType> gunIconChangeUI;
    /// Raised on a gloomer, with itself, when its hit has killed and before the victim's death is handled.
    Event<CharacterStats&> botNewAtkDelegate;

    /// The only way in which anybody is hurt. A kill credits nobody when the attacker is missing or is the victim.
    void TakenDamage(float dmg, Ref<CharacterStats> attacker);
    /// Begins a life. The player is also handed `gData`, when there is one.
    void InitializeStats(const GunData* gData, bool reward, bool monster3D, bool boss);
    void Heal();
    void PlayerReHealth();
    void StaminaChange(bool moving);
    /// Returns a bot to its pool.
    void DieEffect(BaseBot& bot);
    /// Has `hunter` lose its target when this gloomer dies.
    void AddHunter(CharacterStats& hunter);
    /// Gives a flat gloomer the skin's picture, animation, voice and id.
    void Wear(const Gloomer& skin, int damage);
    /// `name` is a key of the audio manager's voice table.
    void SetVoice(const std::string& name);
    /// Sets `detectRange` to a multiple of the template's, however often this bot has lived before.
    void ScaleDetectRange(float factor) { detectRange = ownDetectRange * factor; }

    void OnThrowBomb();
    void AddBulletRewards();
    void EquipWeaponDefault();
    /// Starts a bot's armour time afresh. The HUD counts the player's.
    void RestartArmorTimer();

    /// The middle of the body. A bot's own position is at its feet.
    Vec3 Centre() const;
    bool IsPlayer() const { return type == CharacterType::Player; }
    bool IsGloomer() const { return type == CharacterType::AIMonster; }

    void OnQVEvent(IngameEvent event) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SufferHit(float dmg);
    void ScoreKill();
    void OnDead();
    void OnBotDead();
    void ReleaseHunters();
    void KeepVoiceRunning(bool playing);

    void TouchWeapon(SceneObject& pickup);
    void TouchBuff(BuffItemController& buff);
    void TouchFinalPos();
    void PickUpSameGun(Ferrox::FirearmAttachmentsManager& gun);
    Routine TakeGunAfterAd(Ref<Ferrox::IInteractable> interactable, PickupClaim claim, float damage);
    void PickUpBullet(BuffItemController& buff);
    Routine ThrowBomb();
    Routine WearOffArmor();

    float ownDetectRange = 0;
    RoutineId armorBuffCor = RoutineId::None;
};

} // namespace gloomers
