#pragma once

#include "engine/scene/Component.h"
#include "match/base/IngameEvent.h"
#include "match/base/QVEventManager.h"

namespace gloomers {

class AudioSource;
class SkeletonPlayer;

/// The jumpscare: the face of the gloomer that caught the player fills the screen and screams, and then the death
/// screen opens.
class UI_Gloomer_Atk : public Component, public TessalyV01::QVEventListener<IngameEvent> {
public:
    Ref<SkeletonPlayer> botSpine;
    Ref<SceneObject> MainCanvas;
    Ref<AudioSource> audioSource;

    void OnQVEvent(IngameEvent event) override;
    void TurnOffAtkUI();

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Scream(int gloomerId);
};

} // namespace gloomers
