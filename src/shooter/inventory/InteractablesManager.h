#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "shooter/audio/Audio.h"
#include "shooter/inventory/IInteractable.h"

namespace gloomers::Ferrox {

class Inventory;

/// Sits beside the player's inventory, and finds what the player could use.
class InteractablesManager : public Component {
public:
    float range = 2;
    /// The cosine between the forward axis and the way to an object must exceed this.
    float fieldOfInteractions = 0.5f;
    LayerMask interactableLayers = Layers::All;
    SharedAudioProfile defaultInteractAudio;
    Audio interactAudio;
    Ref<Ferrox::Inventory> Inventory;

    /// The nearest one in view, unless a nearer one out of view was created after it: then none.
    Ref<IInteractable> GetInteractable() const;

    void OnStart() override;
};

} // namespace gloomers::Ferrox
