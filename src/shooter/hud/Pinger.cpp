#include "shooter/hud/Pinger.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "shooter/util/FerroxUtility.h"

namespace gloomers::Ferrox {

Vec3 FloatingRect::GetPosition() const {
    const Ref<Camera> camera = FerroxUtility::mainCamera();
    const bool follows = targetType == TargetType::Transform;
    if (!camera || (follows && !target))
        return GetTransform().Position();
    Vec3 point = camera->WorldToScreenPoint(follows ? target->Position() : position);
    const Vec2 screen = Screen::Size();
    // Behind the camera the projection is mirrored.
    if (point.z < 0)
        point.x = point.x < std::floor(screen.x / 2) ? screen.x : 0;
    return {Math::Clamp(point.x, 0, screen.x), Math::Clamp(point.y, 0, screen.y), point.z};
}

void FloatingRect::OnLateUpdate() {
    GetTransform().SetPosition(GetPosition());
}

void Pinger::LookAndPing() {
    const auto hit = Physics::Raycast(GetTransform().Position(), GetTransform().Forward(), range, pingableLayers);
    if (!hit)
        return;
    Ping& mark = *ping.Instantiate(canvas.Get()).GetComponent<Ping>();
    OnPinged(mark);
    mark.GetComponent<FloatingRect>()->position = hit->point;
    if (mark.soundEffect)
        PlayPingSoundEffect(mark);
}

void Pinger::OnStart() {
    pingAudio.Equip(GetObject(), nullptr);
}

} // namespace gloomers::Ferrox
