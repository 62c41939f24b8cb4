/*
 * Turns physics trigger callbacks into changes of audio filters. The base class picks out
 * colliders that carry a character, remembers that character and looks up a filters manager, then
 * hands over to the subclass to apply or undo its effect. Stay callbacks repeat, so the setting is
 * applied again for as long as the character remains.
 */
#include "shooter/audio/AudioFilterArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "shooter/audio/AudioFiltersManager.h"
#include "shooter/player/CharacterManager.h"

namespace gloomers::Ferrox {

void AudioFilterArea::OnTriggerStay(Collider& other) {
    const auto character = other.GetComponent<CharacterManager>();
    if (!character)
        return;
    characterManager = character;
    if (const auto filters = FindObjectOfType<AudioFiltersManager>())
        OnAreaEntered(*character, *filters);
}

void AudioFilterArea::OnTriggerExit(Collider&) {
    // Reading and clearing the reference in one step makes the reset run once per visit; further
    // exits are ignored until another stay sets it.
    if (!std::exchange(characterManager, nullptr))
        return;
    if (const auto filters = FindObjectOfType<AudioFiltersManager>())
        OnAreaExited(*filters);
}

void AudioHighPassArea::OnAreaEntered(CharacterManager&, AudioFiltersManager& filters) {
    filters.SetHightPass(cutoffFrequency, time);
}

void AudioHighPassArea::OnAreaExited(AudioFiltersManager& filters) {
    filters.ResetHighPass(time);
}

void AudioLowPassArea::OnAreaEntered(CharacterManager&, AudioFiltersManager& filters) {
    filters.SetLowPass(cutoffFrequency, time);
}

void AudioLowPassArea::OnAreaExited(AudioFiltersManager& filters) {
    filters.ResetLowPass(time);
}

void AudioReverbArea::OnAreaEntered(CharacterManager& character, AudioFiltersManager&) {
    if (character.audioFiltersManager)
        character.audioFiltersManager->SetReverp(preset);
}

void AudioReverbArea::OnAreaExited(AudioFiltersManager& filters) {
    filters.ResetReverp();
}

} // namespace gloomers::Ferrox
