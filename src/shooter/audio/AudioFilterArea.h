#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

class AudioFiltersManager;
class CharacterManager;

/// The base of a trigger zone that changes what a character inside it hears.
class AudioFilterArea : public Component {
public:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// In every physics step that the character stays. `filters` are the scene's.
    virtual void OnAreaEntered(CharacterManager& character, AudioFiltersManager& filters) = 0;
    /// When anything leaves after that.
    virtual void OnAreaExited(AudioFiltersManager& filters) = 0;

private:
    Ref<CharacterManager> characterManager;
};

class AudioHighPassArea : public AudioFilterArea {
public:
    float cutoffFrequency = 10;
    float time = 1;

private:
    void OnAreaEntered(CharacterManager& character, AudioFiltersManager& filters) override;
    void OnAreaExited(AudioFiltersManager& filters) override;
};

class AudioLowPassArea : public AudioFilterArea {
public:
    float cutoffFrequency = 5000;
    float time = 1;

private:
    void OnAreaEntered(CharacterManager& character, AudioFiltersManager& filters) override;
    void OnAreaExited(AudioFiltersManager& filters) override;
};

class AudioReverbArea : public AudioFilterArea {
public:
    ReverbPreset preset = ReverbPreset::Off;

private:
    void OnAreaEntered(CharacterManager& character, AudioFiltersManager& filters) override;
    void OnAreaExited(AudioFiltersManager& filters) override;
};

} // namespace gloomers::Ferrox
