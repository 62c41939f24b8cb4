/*
 * Sizes the player's trigger sphere and loops the voice of one bot at a time. The enter and exit
 * callbacks share firstCollidingBot: entering fills it once a voice plays, leaving empties it and
 * stops that voice.
 */
#include "match/audio/TriggerDetectSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void TriggerDetectSound::OnStart() {
    if (DataManager::Instance()->playerData.PlayerModSelected != GameMod::Survival)
        sphereCollider->radius = range;
}

void TriggerDetectSound::OnUpdate() {
    constexpr float SurvivalRadius = 5.5f;
    const Vandor::GameManager& match = Vandor::GameManager::Ins();
    // Waits for the first update that is not paused, then never sets the radius again.
    if (match.Mod == GameMod::Survival && !onceTime && !match.GamePause) {
        sphereCollider->radius = SurvivalRadius;
        onceTime = true;
    }
}

void TriggerDetectSound::OnTriggerEnter(Collider& other) {
    if (player->CompareTag(ConstantString::MONSTER_TAG) || !other.CompareTag(ConstantString::MONSTER_TAG))
        return;
    const Ref<BaseBot> bot = other.GetComponent<BaseBot>();
    if (firstCollidingBot || !bot || !bot->GetObject().IsActiveInHierarchy() ||
        !DataManager::Instance()->playerData.SoundOn) {
        return;
    }
    // A bot without a voice is not remembered, so it does not block the next one that enters.
    if (const Ref<AudioSource> voice = bot->stats->SoundFxBotAudio) {
        voice->loop = true;
        voice->Play();
        firstCollidingBot = bot;
    }
}

void TriggerDetectSound::OnTriggerExit(Collider&) {
    // The exchange frees the place for another bot; with nothing looping, the call does nothing.
    if (const Ref<BaseBot> bot = std::exchange(firstCollidingBot, nullptr)) {
        bot->stats->SoundFxBotAudio->loop = false;
        bot->stats->SoundFxBotAudio->Stop();
    }
}

} // namespace gloomers
