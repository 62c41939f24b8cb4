#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// The ear. Of several, the one enabled last hears; with none, sounds are heard from where the last one was. The
/// filters below act on everything that it hears while they are enabled on its object.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = 22000; ///< Hz.
};

class AudioHighPassFilter : public Component {
public:
    float cutoffFrequency = 10; ///< Hz.
};

enum class ReverbPreset { Off, Generic, Room, StoneRoom, Hallway, Cave, Arena, Hangar, Forest, Underwater };

class AudioReverbFilter : public Component {
public:
    ReverbPreset preset = ReverbPreset::Off;
};

} // namespace gloomers
