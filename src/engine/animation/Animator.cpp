/*
 * Runs the animators in the world's Animation phase. Advance takes at most one transition, moves
 * the clocks on, samples the current clip into `pose`, writes that with the overlays to the
 * targets, and raises the clip's events last. Changes of state go through Enter, which counts
 * `entries` so that the event loop notices one made by a handler. `targets`, `pose` and
 * `fadingPose` run parallel to the controller's channels, so they are emptied when it is replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cmath>
#include <utility>

namespace gloomers {

class Animator::System {
public:
    explicit System(World& world) {
        world.On(Phase::Animation, [this] { Update(); });
    }

    std::vector<Ref<Animator>> animators;

private:
    void Update() {
        // By index: a clip event may enable further animators.
        for (std::size_t i = 0; i < animators.size(); ++i) { // NOLINT(modernize-loop-convert)
            // A copy, because the list may move in memory when a handler enables another animator.
            const Ref<Animator> animator = animators[i];
            if (animator && animator->IsActiveAndEnabled() && animator->controller)
                animator->Advance();
        }
        std::erase_if(animators, [](const auto& animator) { return !animator; });
    }
};

Animator::Animator(AnimatorController controller) : controller(std::move(controller)) {
    if (this->controller)
        current = this->controller.Set().start;
}

void Animator::SetController(const AnimatorController& next) {
    if (next == controller)
        return;
    // Must come before the controller is replaced, as targets[i] belongs to channel i of the old
    // one. Without a controller there are no targets, so Set() is not reached.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].Write(controller.Set().channels[i].Neutral(), {});
    targets.clear();
    // With an empty pose, Enter does not fade from the old controller's channels.
    pose.clear();
    triggers.clear();
    controller = next;
    Restart();
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto trigger = triggers.find(name); trigger != triggers.end())
        triggers.erase(trigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto known = parameters.find(name); known != parameters.end())
        known->second = value;
    else
        parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? 0 : parameter->second;
}

void Animator::CrossFade(std::string_view state, float fadeSeconds, float normalizedTime) {
    if (const auto clip = controller ? controller.Set().FindClip(state) : std::nullopt)
        Enter(*clip, fadeSeconds, normalizedTime * controller.Set().clips[*clip].length);
    else
        Log::Warning("The animator of \"{}\" has no state \"{}\"", GetObject().Name(), state);
}

std::string_view Animator::StateName() const {
    return controller ? Clip().name : std::string_view{};
}

float Animator::NormalizedTime() const {
    return controller ? stateTime / Clip().length : 0;
}

void Animator::OnEnable() {
    // Disabling leaves it in the list, where Update passes it over, so it is added only once.
    if (!std::exchange(listed, true))
        World::Current().Slot<System>().animators.emplace_back(this);
    // A state chosen before the first enabling has already counted an entry, and is kept.
    if (entries == 0)
        Restart();
}

void Animator::OnDisable() {
    if (controller && !Clip().loop) {
        triggers.clear();
        Restart();
    }
}

const AnimationClip& Animator::Clip() const {
    return controller.Set().clips[current];
}

void Animator::Restart() {
    constexpr float irregularSeconds = 0.618f;
    constexpr unsigned staggerSteps = 97;
    const bool stagger = controller && controller.Set().stagger;
    // The Id picks one of 97 offsets: Id 100 leaves 3, which starts the loops at 1.854 s.
    overlayTime = stagger ? static_cast<float>(Id() % staggerSteps) * irregularSeconds : 0;
    Enter(controller ? controller.Set().start : 0, 0, overlayTime);
}

void Animator::Enter(std::size_t state, float fadeSeconds, float startSeconds) {
    current = state;
    stateTime = startSeconds;
    // The pose as last sampled, even halfway through a fade, so that an interrupted fade goes on
    // without a jump.
    fadingPose = pose;
    // Before the first sample there is nothing to fade from, and SampleState would read past the
    // end of fadingPose.
    fadeLength = pose.empty() ? 0 : fadeSeconds;
    fadeTime = 0;
    ++entries;
}

void Animator::Advance() {
    const float delta = speed * (realTime ? Time::UnscaledDelta() : Time::Delta());
    TakeTransition();
    const float before = stateTime;
    stateTime += delta;
    overlayTime += delta;
    fadeTime += delta;
    SampleState();
    WritePose();
    RaiseEvents(before, stateTime);
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : controller.Set().transitions) {
        if (!Allows(transition))
            continue;
        ResetTrigger(transition.trigger);
        // A transition from any state into the current one uses up its trigger but does not
        // restart the clip, and the search goes on. One that names the current state in `from`
        // does restart it.
        if (transition.from || transition.to != current) {
            Enter(transition.to, transition.fade, 0);
            return;
        }
    }
}

bool Animator::Allows(const AnimationTransition& transition) const {
    // The share counts on past 1, so an exitTime of 2 waits for two passes of a loop. A parameter
    // that was never set is 0: at threshold 0 it meets ifNotAbove and fails ifAbove.
    return transition.from.value_or(current) == current && NormalizedTime() >= transition.exitTime &&
           (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
           (transition.ifAbove.empty() || GetFloat(transition.ifAbove) > transition.threshold) &&
           (transition.ifNotAbove.empty() || GetFloat(transition.ifNotAbove) <= transition.threshold);
}

// Raises the events after `from`, up to and including `to`. In a loop of 1 s, a step from 0.9 to
// 1.2 covers passes 0 and 1, so a cue at 0.1 is raised for time 1.1. While time stands still,
// nothing is raised again.
void Animator::RaiseEvents(float from, float to) {
    const AnimatorController held = controller; // a handler may replace it
    const AnimationClip& clip = Clip();
    const unsigned entry = entries;
    const Ref self(this);
    const int firstPass = clip.loop ? Math::CeilToInt(from / clip.length) - 1 : 0;
    const int lastPass = clip.loop ? Math::FloorToInt(to / clip.length) : 0;
    for (int pass = std::max(firstPass, 0); pass <= lastPass; ++pass) {
        for (const AnimationClip::Cue& event : clip.events) {
            const float time = static_cast<float>(pass) * clip.length + event.time;
            // An event belongs to the frame that reaches it; one at the very start, to the first frame.
            if (time > to || time < from || (time == from && (from > 0 || to == 0)))
                continue;
            Log::Guarded("a clip event", [&] { clipEvent.Raise(event.name); });
            // `self` is tested first: if a handler destroyed this animator, its members can no
            // longer be read.
            if (!self || entries != entry || !IsActiveAndEnabled())
                return;
        }
    }
}

void Animator::SampleState() {
    const auto& channels = controller.Set().channels;
    const AnimationClip& clip = Clip();
    pose.resize(channels.size());
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto track = clip.tracks.find(i);
        const bool stepped = channels[i].IsStepped();
        // A channel that the clip leaves out goes to its rest value instead of keeping that of the
        // last state.
        pose[i] = track == clip.tracks.end() ? channels[i].Neutral() : clip.Sample(track->second, stateTime, stepped);
        if (fadeTime < fadeLength && !stepped)
            pose[i] = Math::Lerp(fadingPose[i], pose[i], fadeTime / fadeLength);
    }
}

void Animator::WritePose() {
    const AnimationSet& set = controller.Set();
    while (targets.size() < set.channels.size())
        targets.emplace_back(GetTransform(), set.channels[targets.size()]);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const AnimationChannel& channel = set.channels[i];
        // A copy: `pose` stays free of overlays, or a later fade would count them twice.
        Vec3 value = pose[i];
        for (const AnimationOverlay& overlay : set.overlays) {
            const AnimationClip& clip = set.clips[overlay.clip];
            const auto track = clip.tracks.find(i);
            if (track == clip.tracks.end() || channel.IsStepped())
                continue;
            const float weight = overlay.weight.empty() ? 1 : GetFloat(overlay.weight);
            // The weight scales from the neutral value: a scale of 1.5 at weight 0.5 multiplies by
            // 1.25, and weight 0 changes nothing.
            const Vec3 extra = Math::Lerp(channel.Neutral(), clip.Sample(track->second, overlayTime, false), weight);
            value = channel.IsFactor() ? value * extra : value + extra;
        }
        targets[i].Write(value, set.frames);
    }
}

} // namespace gloomers
