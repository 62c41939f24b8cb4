/*
 * A hit gives the marker its full look at once: colour, opacity, size and tilt, with a sound if
 * one is wanted. Each update then eases size and tilt back, and lets the fade begin once the delay
 * has passed.
 */
#include "shooter/hud/Hitmarker.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "shooter/hud/Fade.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox {
namespace {

constexpr float ShrinkRate = 30;
constexpr float RightingRate = 8;

} // namespace

void Hitmarker::OnCreate() {
    images = GetComponentsInChildren<RawImage>();
    rect = RectTransform::Of(hitmakerObject->GetObject());
    hitmakerObject->alpha = 0;
    hitmarkSound.target = GetObject();
}

void Hitmarker::Show(bool highlighted, bool sfxOneShot, float size) {
    if (useSFX && !SFX.empty()) {
        const SharedAudioProfile& sound = Random::Pick(SFX);
        if (!sound)
            return;
        if (!sfxOneShot)
            hitmarkSound.Stop();
        hitmarkSound.PlayOneShot(sound);
    }
    for (const Ref<RawImage>& image : images)
        image->color = highlighted ? highlight : normal;
    hitmakerObject->alpha = 1;
    fadeTimer = fadeDelay;
    rect->SetSizeDelta(Vec2{size});
    // Adds to whatever tilt is left, so quick hits can lean it further than one hit could.
    rect->GetTransform().Rotate({0, 0, MathUtilities::RandomWithin(rotaionAmount)});
}

void Hitmarker::OnUpdate() {
    const float dt = Time::Delta();
    Transform& marker = rect->GetTransform();
    // At 60 frames a second half of the gap closes in each frame: 20, 15, 12.5 and on towards 10.
    rect->SetSizeDelta(Math::Lerp(rect->SizeDelta(), Vec2{minSize}, dt * ShrinkRate));
    marker.SetLocalRotation(Math::Slerp(marker.LocalRotation(), Quat{}, dt * RightingRate));
    if (fadeTimer > 0)
        fadeTimer -= dt;
    if (fadeTimer <= 0)
        Fade(hitmakerObject, 0, fadeSpeed);
}

} // namespace gloomers::Ferrox
