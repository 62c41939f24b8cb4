#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// A gas can, which the player picks up by walking into it and carries, one at a time, to a `ReceiveItem`.
class CountItem : public Component {
public:
    Ref<SceneObject> indicator;
    bool highlighted = false;
    AudioClip sfx;

    void ShowIndicator();

    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
