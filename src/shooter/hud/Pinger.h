#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "shooter/audio/Audio.h"

namespace gloomers::Ferrox {

/// Keeps its UI object over a point of the world, or at the screen's edge while that is out of view.
class FloatingRect : public Component {
public:
    enum class TargetType { Transform, Position };

    TargetType targetType = TargetType::Transform;
    Ref<Transform> target;
    Vec3 position{0};

    /// In pixels. Without a main camera or a target, it is where it stands.
    virtual Vec3 GetPosition() const;

    void OnLateUpdate() override;
};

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
