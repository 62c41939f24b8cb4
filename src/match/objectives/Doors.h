#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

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
    virtual std::vector<Tween> Swing(bool open) = 0;
    void SetOpen(bool open);

    int insideCount = 0;
    bool doorOpened = false;
    std::vector<Tween> moves;
};

/// Two leaves that slide apart.
class DoubleDoor final : public AutomaticDoor {
public:
    Ref<Transform> Door;
    Ref<Transform> Door2;

private:
    std::vector<Tween> Swing(bool open) override;
};

/// One leaf that turns about its origin.
class SingleDoor final : public AutomaticDoor {
public:
    Ref<Transform> Door;

private:
    std::vector<Tween> Swing(bool open) override;
};

} // namespace gloomers
