#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {
struct Material;
}

namespace gloomers::Ferrox {

/// Spins its object about the chosen axes, by the square of `rotateSpeed` in degrees a second.
class AutoRotate : public Component {
public:
    float rotateSpeed = 1;
    bool x = false;
    bool y = false;
    bool z = false;

    void OnUpdate() override;
};

/// Destroys its object after a while.
class Destroyer : public Component {
public:
    bool destoryOnAwake = true;
    float destroyDelay = 1;

    void Destory() const;

    void OnCreate() override;
};

/// Makes its object follow another one's pose in the world.
class CopyTransform : public Component {
public:
    enum class UpdateMode { Update, FixedUpdate, LateUpdate };

    UpdateMode updateMode = UpdateMode::Update;
    Ref<Transform> target;
    bool position = false;
    bool rotation = false;

    void Copy() const;

    void OnUpdate() override { CopyIn(UpdateMode::Update); }
    void OnFixedUpdate() override { CopyIn(UpdateMode::FixedUpdate); }
    void OnLateUpdate() override { CopyIn(UpdateMode::LateUpdate); }

private:
    void CopyIn(UpdateMode mode) const;
};

/// Measures how fast its object moves from one physics step to the next.
class GetVelocity : public Component {
public:
    float velocity = 0;
    /// The last step's way, times the speed of the step before.
    Vec3 direction{0};

    void OnFixedUpdate() override;

private:
    Vec3 previousPosition{0};
};

class FrameRateLimiter : public Component {
public:
    int frameRate = 60;

    void OnUpdate() override;
};

/// After a delay, fades the mesh on its object to clear black.
class MeshFade : public Component {
public:
    float fadeDelay = 0;
    float roughness = 10;
    bool Fading = false;

    void Fade() { Fading = true; }

    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Material> material;
};

} // namespace gloomers::Ferrox
