/*
 * Drives clips whose progress moves between 0, the default pose, and 1, the target pose. Each
 * frame a clip raises its events, then updates its progress from its trigger or from the clips it
 * is connected to; targetPosition and targetRotation turn that progress and the modifiers'
 * channels into an offset. ProceduralAnimationTrigger feeds a clip's trigger from a component on
 * the same object.
 */
#include "shooter/animation/ProceduralAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/animation/ProceduralAnimationModifier.h"
#include "shooter/animation/ProceduralAnimator.h"

#include <algorithm>
#include <utility>

namespace gloomers::Ferrox::Animation {

// Compares with the previous call: the first triggered frame raises both onEnter and onStay, and
// onExit comes once, on the first frame without the trigger.
void ProceduralAnimationEvents::Update(bool triggered) {
    const bool before = std::exchange(isPreviouslyTriggered, triggered);
    if (triggered && !before)
        onEnter.Raise();
    if (triggered)
        onStay.Raise();
    if (!triggered && before)
        onExit.Raise();
}

// Detects the frame in which progress passes location. With location 0.5, going from 0.4 to 0.6 is
// a rise, which BackOnly ignores; going from 0.6 to 0.4 is a fall, which ForthOnly ignores.
void CustomProceduralAnimationEvent::UpdateEvent(const ProceduralAnimation& parent) {
    using enum CustomProceduralAnimationEventType;
    const float before = std::exchange(previous, parent.progress);
    const bool rose = parent.progress > location && location > before;
    const bool fell = parent.progress < location && location < before;
    if ((rose && type != BackOnly) || (fell && type != ForthOnly))
        onLocate.Raise();
}

void CustomProceduralAnimationEvent::Print() {
    Log::Info("a");
}

void ProceduralAnimation::SetTrigger(bool value) {
    for (const auto& [type, clip] : connections)
        if (clip && (type == ConnectionType::SyncAll || type == ConnectionType::SyncTrigger))
            Log::Info("Can't trigger {} due to synced connection with {}", Name, clip->Name);
    IsTriggered = value;
}

Vec3 ProceduralAnimation::targetPosition() const {
    if (!modifiers)
        return Vec3(0);
    const Vec3 pose =
        Math::Lerp(defaultPosition + modifiers->GetDefaultPosition(), position + modifiers->GetPosition(), progress);
    // The offset is added outside the blend, so a kick or spring shows at any progress. On one
    // axis, with a default of 0, a position of 2, a progress of 0.5 and an offset of 1, a weight
    // of 0.5 gives 0.5 * (1 + 1) = 1.
    return weight * (modifiers->GetPositionOffset() + pose);
}

Vec3 ProceduralAnimation::targetRotation() const {
    if (!modifiers)
        return Vec3(0);
    const Vec3 pose =
        Math::Lerp(defaultRotation + modifiers->GetDefaultRotation(), rotation + modifiers->GetRotation(), progress);
    return weight * (modifiers->GetRotationOffset() + pose);
}

void ProceduralAnimation::OnStart() {
    modifiers = GetComponent<ProceduralAnimationModifiersManager>();
    if (const auto animator = GetComponentInParent<ProceduralAnimator>())
        animator->RefreshClips();
}

void ProceduralAnimation::OnUpdate() {
    // While the clip is avoided its events stand still, so a trigger that changes meanwhile is
    // noticed only after the avoidance ends.
    if (!IsAvoided())
        events.Update(IsTriggered);
    // These run before UpdateProgress and so see the progress of the frame before.
    for (auto& event : customEvents)
        event.UpdateEvent(*this);
    UpdateProgress();
}

bool ProceduralAnimation::IsAvoided() const {
    return std::ranges::any_of(connections, [](const auto& connection) {
        return connection.type == ConnectionType::Avoid && connection.clip && connection.clip->IsTriggered;
    });
}

// Follows connected clips where it can and otherwise eases towards its own goal. When several
// connections supply a value, the last in the list wins. An avoided clip eases back to 0 even
// while its trigger is set.
void ProceduralAnimation::UpdateProgress() {
    using enum ConnectionType;
    bool copied = false;
    for (const auto& [type, clip] : connections) {
        if (!clip)
            continue;
        // SyncProgress follows the other clip only while that one is triggered; afterwards this
        // clip eases on from the progress it had copied.
        if (type == SyncAll || (type == SyncProgress && clip->IsTriggered)) {
            progress = clip->progress;
            copied = true;
        }
        if (type == SyncAll || (type == SyncTrigger && clip->IsTriggered))
            IsTriggered = clip->IsTriggered;
    }
    if (!copied)
        progress = Math::SmoothDamp(progress, IsTriggered && !IsAvoided() ? 1 : 0, velocity, lenght, Time::Delta());
}

void ProceduralAnimationTrigger::OnStart() {
    clip = GetComponent<ProceduralAnimation>();
    // Toggle flips the value it had before the start; the other types always begin triggered.
    isTriggered = type == TriggerType::Toggle ? !isTriggered : true;
}

void ProceduralAnimationTrigger::OnUpdate() {
    if (std::exchange(prevTriggered, isTriggered) != isTriggered) {
        onChange.Raise();
        (isTriggered ? onExit : onEnter).Raise();
    }
    // Passed on every frame, not just on a change, so a value set on the clip from elsewhere lasts
    // only until this component's next update.
    if (clip)
        clip->SetTrigger(isTriggered);
}

} // namespace gloomers::Ferrox::Animation
