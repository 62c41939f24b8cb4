#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ChannelTarget.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

struct AnimationClip;
struct AnimationTransition;

/// Runs a controller's state machine, and poses its own object and the descendants that the clips name. The rest pose
/// is how they stand in its first frame. When it is enabled again, a looping state carries on and any other gives way
/// to the starting state.
class Animator : public Component {
public:
    float speed = 1;
    /// Keeps it going at time scale 0.
    bool realTime = false;
    /// Raised with the name of each event that the playing clip passes.
    Event<const std::string&> clipEvent;

    Animator() = default;
    explicit Animator(AnimatorController controller);

    const AnimatorController& Controller() const { return controller; }
    /// Returns to the rest pose and starts the new one. The same controller again changes nothing.
    void SetController(const AnimatorController& next);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { triggers.emplace(name); }
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    /// Zero for a parameter that was never set.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) > 0; }

    /// Jumps to a state. An unknown name is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(std::string_view state, float fadeSeconds, float normalizedTime = 0);
    /// Empty without a controller.
    std::string_view StateName() const;
    bool IsInState(std::string_view state) const { return controller && StateName() == state; }
    /// The share of the clip that has played; it counts on past 1.
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    class System;

    const AnimationClip& Clip() const;
    void Restart();
    void Enter(std::size_t state, float fadeSeconds, float startSeconds);
    void Advance();
    void TakeTransition();
    bool Allows(const AnimationTransition& transition) const;
    void RaiseEvents(float from, float to);
    void SampleState();
    void WritePose();

    AnimatorController controller;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string, std::less<>> triggers;
    std::size_t current = 0;
    float stateTime = 0;
    float overlayTime = 0;
    float fadeLength = 0;
    float fadeTime = 0;
    /// Rises with each change of state, to notice one made by an event's handler.
    unsigned entries = 0;
    bool listed = false;

    // One for each of the controller's channels.
    std::vector<ChannelTarget> targets;
    std::vector<Vec3> pose;
    std::vector<Vec3> fadingPose;
};

} // namespace gloomers
