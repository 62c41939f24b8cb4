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

void AudioFiltersManager::OnUpdate() {
    if (HighPassFilter)
        HighPassFilter->cutoffFrequency = Math::Lerp(HighPassFilter->cutoffFrequency, highPass.cutoff, highPass.share);
    if (LowPassFilter)
        LowPassFilter->cutoffFrequency = Math::Lerp(LowPassFilter->cutoffFrequency, lowPass.cutoff, lowPass.share);
}

void AudioFiltersManager::SetReverp(ReverbPreset preset) const {
    if (ReverbFilter)
        ReverbFilter->preset = preset;
}

Routine AudioFiltersManager::GlideAfter(float delay, Glide& glide, Glide next) {
    co_await Seconds{delay};
    glide = next;
}

} // namespace gloomers::Ferrox
