#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace gloomers {

class AudioSource;

/// Plays the sounds that objectives announce through the match driver. A new one cuts the last.
class AudioPlayerEvent : public Component {
public:
    Ref<AudioSource> audioSource;

    void PlaySound(AudioClip clip);

    void OnCreate() override;
};

} // namespace gloomers
