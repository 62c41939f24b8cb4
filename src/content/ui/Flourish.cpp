/*
 * Sets its object's local scale or rotation from the real time since it was enabled, so each new
 * showing starts the movement afresh.
 */
#include "content/ui/Flourish.h"

#include "engine/animation/Ease.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace gloomers {
namespace {

constexpr float PopSeconds = 0.25f;
constexpr float PopStartScale = 0.7f;
constexpr float PulsesPerSecond = 1.1f;

} // namespace

void Flourish::OnEnable() {
    age = 0;
    Show();
}

void Flourish::OnUpdate() {
    // The age is tested before it grows, so a frame at full size is shown before the updates stop.
    if (kind == Kind::PopIn && age > amount + PopSeconds)
        return;
    age += Time::UnscaledDelta();
    Show();
}

void Flourish::Show() {
    Transform& transform = GetTransform();
    switch (kind) {
    case Kind::PopIn: {
        const float progress = Eased(Ease::OutBack, Math::Clamp01((age - amount) / PopSeconds));
        // OutBack runs past 1 before it settles, which a clamped lerp would cut off.
        transform.SetLocalScale(Vec3(age < amount ? 0 : Math::LerpUnclamped(PopStartScale, 1.0f, progress)));
        break;
    }
    case Kind::Pulse:
        // Swings between 1 and 1 + amount, so a negative amount shrinks: -0.5 goes from 1 to 0.5
        // and back.
        transform.SetLocalScale(Vec3(1 + amount * (1 - std::cos(age * PulsesPerSecond * 2 * Math::Pi)) / 2));
        break;
    case Kind::Spin:
        transform.SetLocalEulerAngles({0, 0, age * amount});
        break;
    }
}

} // namespace gloomers
