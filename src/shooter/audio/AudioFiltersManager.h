#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Sits beside the player's listener, and glides its filters towards their targets. Cutoffs are in Hz; a `time` is the
/// share of the way that is gone in each frame.
class AudioFiltersManager : public Component {
public:
    static constexpr float OpenHighPass = 10;
    static constexpr float OpenLowPass = 22000;

    /// Which filters it makes.
    bool HighPass = false;
    bool LowPass = false;
    bool Reverb = false;
    Ref<AudioHighPassFilter> HighPassFilter;
    Ref<AudioLowPassFilter> LowPassFilter;
    Ref<AudioReverbFilter> ReverbFilter;

    /// The targets, and the share of the way to them that is gone in each frame.
    float highPassCutoffFrequency = 0;
    float hightPassLerpTime = 0;
    float lowPassCutoffFrequency = 0;
    float lowPassLerpTime = 0;

    void SetHightPass(float cutoff, float time);
    void SetLowPass(float cutoff, float time);
    void ResetHighPass(float time) { SetHightPass(OpenHighPass, time); }
    void ResetLowPass(float time) { SetLowPass(OpenLowPass, time); }
    /// The same after `delay` game seconds.
    void ResetHighPass(float time, float delay) { StartRoutine(ResetHighPassAfterDelay(delay, time)); }
    void ResetLowPass(float time, float delay) { StartRoutine(ResetLowPassAfterDelay(delay, time)); }
    void SetReverp(ReverbPreset preset) const;
    void ResetReverp() const { SetReverp(ReverbPreset::Off); }

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine ResetHighPassAfterDelay(float delay, float time);
    Routine ResetLowPassAfterDelay(float delay, float time);
};

} // namespace gloomers::Ferrox
