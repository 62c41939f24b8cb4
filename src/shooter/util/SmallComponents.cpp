/*
 * Small behaviours that share no state and are driven by the engine's callbacks. Each works on its
 * own object or on one global setting, so they can be combined freely or changed one at a time.
 */
#include "shooter/util/SmallComponents.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace gloomers::Ferrox {

void AutoRotate::OnUpdate() {
    // A flag counts as 1 or 0 on its axis. A `rotateSpeed` of 3 gives 9 degrees a second, and so
    // does -3, because the square drops the sign.
    GetTransform().Rotate(Vec3(x, y, z) * rotateSpeed * rotateSpeed * Time::Delta());
}

void Destroyer::Destory() const {
    Destroy(GetObject(), destroyDelay);
}

void Destroyer::OnCreate() {
    if (destoryOnAwake)
        Destory();
}

void CopyTransform::Copy() const {
    // `target` must be set once either flag is; with both off it is not read.
    if (position)
        GetTransform().SetPosition(target->Position());
    if (rotation)
        GetTransform().SetRotation(target->Rotation());
}

void CopyTransform::CopyIn(UpdateMode mode) const {
    // The three update callbacks all come here with their own mode, so one of them copies and the
    // others do nothing.
    if (mode == updateMode)
        Copy();
}

void GetVelocity::OnFixedUpdate() {
    const Vec3 position = GetTransform().Position();
    const Vec3 way = position - previousPosition;
    // Pairs this step's way with the speed of the step before, so it has to precede the next line.
    direction = way * velocity;
    velocity = glm::length(way) / Time::FixedDelta;
    previousPosition = position;
}

void FrameRateLimiter::OnUpdate() {
    Time::SetTargetFrameRate(frameRate);
}

void MeshFade::OnStart() {
    Fading = false;
    if (const auto renderer = GetComponent<MeshRenderer>())
        material = renderer->material;
    Invoke("Fade", fadeDelay, [this] { Fade(); });
}

void MeshFade::OnUpdate() {
    if (Fading && material)
        material->color = Math::Lerp(material->color, Colors::Clear, Time::Delta() * roughness);
}

} // namespace gloomers::Ferrox
