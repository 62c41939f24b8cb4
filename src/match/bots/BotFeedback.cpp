/*
 * Draws a bot's feedback from its position and stats, once a frame in `OnLateUpdate`. The body
 * hangs on `look`, which may lag behind the bot's real position, while health is compared with
 * last frame's to find hits. `OnEnable` clears this memory so that a new life inherits nothing.
 */
#include "match/bots/BotFeedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/MatchPools.h"

namespace gloomers {
namespace {

constexpr float SwellSeconds = 0.4f;
constexpr float SmallestScale = 0.1f;
constexpr float FlashSeconds = 0.18f;
/// A bot that is lower by this much after one frame has been put there.
constexpr float SuddenDrop = 2;
constexpr float DropSpeed = 14;
constexpr Color HitColor{1, 1, 1, 0.85f};
constexpr Color ArmorColor{0.3f, 0.75f, 1, 0.35f};

} // namespace

void BotFeedback::OnEnable() {
    age = 0;
    shownHealth = 0;
    flash = 0;
    lag = Vec3(0);
}

void BotFeedback::EaseDrop() {
    const Vec3 position = GetTransform().Position();
    // At age 0 `lastPosition` still belongs to the last life, so `EaseDrop` must run before `age`
    // grows. A bot put 7 units straight down gets a lag of 7, which shrinks at 14 a second and is
    // gone after half a second.
    if (age > 0 && lastPosition.y - position.y > SuddenDrop)
        lag += lastPosition - position;
    lastPosition = position;
    lag = Math::MoveTowards(lag, Vec3(0), DropSpeed * Time::Delta());
    look->SetPosition(position + lag);
}

void BotFeedback::OnLateUpdate() {
    EaseDrop();
    if (age < SwellSeconds) {
        age += Time::Delta();
        look->SetLocalScale(Vec3(Math::SmoothStep(SmallestScale, 1, age / SwellSeconds)));
    }
    // Only a loss of health flashes. `shownHealth` starts at 0, so the first frame of a life is
    // not taken for a hit.
    flash = stats->currentHealth < shownHealth ? 1 : Math::MoveTowards(flash, 0, Time::Delta() / FlashSeconds);
    shownHealth = stats->currentHealth;
    const Color overlay = stats->ArmorBuff ? ArmorColor : HitColor.WithAlpha(HitColor.a * flash);
    if (sprite)
        sprite->flash = overlay;
    else
        model->SetFlash(overlay);
}

void BotFeedback::OnDisable() {
    // A bot that is disabled without having died leaves no puff, and nothing is spawned into a
    // world that is being torn down.
    if (stats->die && !World::Current().IsTearingDown())
        MatchPools::Spawn(MatchPools::VFX, MatchPools::DeathPuff, stats->Centre());
}

void BotFeedback::ShowShot(CharacterStats& victim) {
    // Aim first, since the flare and the tracer are carried by the muzzle.
    muzzle->LookAt(victim.Centre());
    flare->Play();
    tracer->Play();
    shotSound->Play();
}

} // namespace gloomers
