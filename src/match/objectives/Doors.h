#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class AudioSource;

/// A door that stands open while any actor is inside its trigger.
class AutomaticDoor : public Component {
public:
    Ref<AudioSource> audioSource; ///< Optional; plays as the door opens.

    void OpenDoor();
    void CloseDoor();
    bool IsOpen() const { return doorOpened; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Starts the leaves on their way.
    virtual void Swing(bool open) = 0;

    int insideCount = 0;
    bool doorOpened = false;
};

/// Two leaves that slide apart.
class DoubleDoor final : public AutomaticDoor {
public:
    Ref<Transform> Door;
    Ref<Transform> Door2;

private:
    void Swing(bool open) override;
};

/// One leaf that turns about its origin.
class SingleDoor final : public AutomaticDoor {
public:
    Ref<Transform> Door;

private:
    void Swing(bool open) override;
};

} // namespace gloomers
