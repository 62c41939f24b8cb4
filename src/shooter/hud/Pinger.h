#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "shooter/audio/Audio.h"

namespace gloomers::Ferrox {

/// A mark that a Pinger has set. Its object has a FloatingRect.
class Ping : public Component {
public:
    SharedAudioProfile soundEffect;
};

/// Marks the place that it points at.
class Pinger : public Component {
public:
    LayerMask pingableLayers = Layers::All;
    /// Has a Ping at its root.
    Template ping;
    Ref<Transform> canvas;
    float range = 100;

    void LookAndPing();

    void OnStart() override;

protected:
    virtual void OnPinged(Ping& /*mark*/) {}
    virtual void PlayPingSoundEffect(const Ping& mark) { pingAudio.PlayOneShot(mark.soundEffect); }

private:
    Audio pingAudio;
};

} // namespace gloomers::Ferrox
