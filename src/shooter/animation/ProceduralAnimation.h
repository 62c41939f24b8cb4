#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <list>
#include <string>
#include <vector>

namespace gloomers::Ferrox::Animation {

class ProceduralAnimation;
class ProceduralAnimationModifiersManager;

enum class ConnectionType {
    None,
    SyncAll,      ///< Copies the other clip's progress and trigger.
    SyncTrigger,  ///< Is triggered when the other is.
    SyncProgress, ///< Copies the other's progress while that is triggered.
    Avoid         ///< Rests, and raises none of its standard events, while the other is triggered.
};

struct ProceduralAnimationConnection {
    ConnectionType type = ConnectionType::None;
    Ref<ProceduralAnimation> clip;
};

struct ProceduralAnimationEvents {
    Event<> onEnter;
    Event<> onStay;
    Event<> onExit;
    bool isPreviouslyTriggered = false;

    void Update(bool triggered);
};

enum class CustomProceduralAnimationEventType { BackAndForth, BackOnly, ForthOnly };

/// Raised when the clip's progress crosses a point.
struct CustomProceduralAnimationEvent {
    CustomProceduralAnimationEventType type = CustomProceduralAnimationEventType::BackAndForth;
    float location = 0.5f;
    Event<> onLocate;
    float previous = 0;

    void UpdateEvent(const ProceduralAnimation& parent);
    /// An action to wire up when trying out a clip.
    static void Print();
};

/// A clip: it eases from its rest pose to its target pose while it is triggered, and back when it is not. Poses are
/// offsets, which the ProceduralAnimator above it sums. Without a modifiers manager beside it, it adds nothing.
class ProceduralAnimation : public Component {
public:
    std::string Name = "Animation Clip";
    float lenght = 0.15f; ///< Roughly the seconds from one pose to the other.
    float weight = 1;
    Vec3 defaultPosition{0};
    Vec3 defaultRotation{0};
    Vec3 position{0};
    Vec3 rotation{0};
    std::vector<ProceduralAnimationConnection> connections;
    ProceduralAnimationEvents events;
    std::list<CustomProceduralAnimationEvent> customEvents;

    float progress = 0;
    bool IsTriggered = false;

    void SetTrigger(bool value);
    Vec3 targetPosition() const;
    Vec3 targetRotation() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsAvoided() const;
    void UpdateProgress();

    Ref<ProceduralAnimationModifiersManager> modifiers;
    float velocity = 0;
};

/// Keeps the clip beside it triggered.
class ProceduralAnimationTrigger : public Component {
public:
    enum class TriggerType { None, Toggle, Hold };

    TriggerType type = TriggerType::None;
    bool isTriggered = false;
    /// The reverse of a clip's own: `onExit` is raised on switching on, and `onEnter` on switching off.
    Event<> onEnter;
    Event<> onChange;
    Event<> onExit;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ProceduralAnimation> clip;
    bool prevTriggered = false;
};

} // namespace gloomers::Ferrox::Animation
