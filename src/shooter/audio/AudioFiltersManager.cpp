/*
 * Creates the chosen filters at start and moves their cutoffs towards stored targets in each
 * update. The cutoff setters only record a target and a share, so the latest call wins, even when
 * it is a delayed reset that resumes after a newer setting. Reverb has no glide.
 */
#include "shooter/audio/AudioFiltersManager.h"

#include "engine/scene/SceneObject.h"

namespace gloomers::Ferrox {

void AudioFiltersManager::OnStart() {
    if (HighPass)
        HighPassFilter = GetObject().AddComponent<AudioHighPassFilter>();
    if (LowPass)
        LowPassFilter = GetObject().AddComponent<AudioLowPassFilter>();
    if (Reverb)
        ReverbFilter = GetObject().AddComponent<AudioReverbFilter>();
}

// With a share of 0.1, a cutoff of 22000 heading for 5000 goes to 20300, then 18770. A share of 0,
// the initial value, leaves the cutoff where it is.
void AudioFiltersManager::OnUpdate() {
    if (HighPassFilter)
        HighPassFilter->cutoffFrequency =
            Math::Lerp(HighPassFilter->cutoffFrequency, highPassCutoffFrequency, hightPassLerpTime);
    if (LowPassFilter)
        LowPassFilter->cutoffFrequency =
            Math::Lerp(LowPassFilter->cutoffFrequency, lowPassCutoffFrequency, lowPassLerpTime);
}

void AudioFiltersManager::SetHightPass(float cutoff, float time) {
    highPassCutoffFrequency = cutoff;
    hightPassLerpTime = time;
}

void AudioFiltersManager::SetLowPass(float cutoff, float time) {
    lowPassCutoffFrequency = cutoff;
    lowPassLerpTime = time;
}

Routine AudioFiltersManager::ResetHighPassAfterDelay(float delay, float time) {
    co_await Seconds{delay};
    ResetHighPass(time);
}

Routine AudioFiltersManager::ResetLowPassAfterDelay(float delay, float time) {
    co_await Seconds{delay};
    ResetLowPass(time);
}

void AudioFiltersManager::SetReverp(ReverbPreset preset) const {
    if (ReverbFilter)
        ReverbFilter->preset = preset;
}

} // namespace gloomers::Ferrox
