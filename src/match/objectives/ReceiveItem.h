#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// Where gas cans are brought.
class ReceiveItem : public Component {
public:
    Ref<SceneObject> vfxAndIndicator; ///< Shown while the player carries one.
    AudioClip sfx;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
