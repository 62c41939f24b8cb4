/*
 * Turns a camera's settings and its object's transform into matrices, a frustum and conversions
 * between world and screen. PixelSize supplies the aspect for these, and HalfView is shared by
 * both directions of the point conversion, which work without the projection matrix. Enabling and
 * disabling keep the RenderScene's list of cameras, which Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gloomers {
namespace {

/// Half the width and height of what a camera sees at a distance, in metres.
Vec2 HalfView(const Camera& camera, float distance) {
    const Vec2 pixels = camera.PixelSize();
    // With 60 degrees at 10 metres, this is 10 * tan(30°), about 5.77. An orthographic view
    // ignores the distance.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

} // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : RenderScene::Get().cameras)
        if (camera->CompareTag(MainTag))
            return camera;
    return {};
}

Vec2 Camera::PixelSize() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture.Width(), targetTexture.Height()) : Screen::Size();
    // At least one pixel each way, since callers divide by the height and by the size itself.
    return glm::max(size, 1.0f);
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Moves first, then turns back; the conjugate inverts a unit quaternion. The object's scale
    // plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!orthographic)
        return glm::perspective(glm::radians(Math::Clamp(fieldOfView, 1, 179)), aspect, nearClip, farClip);
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Frustum Camera::GetFrustum() const {
    const Vec2 pixels = PixelSize();
    return Frustum::FromMatrix(ProjectionMatrix(pixels.x / pixels.y) * ViewMatrix());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    constexpr float Nearest = 1e-5f;
    const Vec3 seen = ViewMatrix() * Vec4(point, 1);
    // Keeps a point level with the camera from causing a division by zero. The z that is returned
    // stays the true one.
    const float distance = std::abs(seen.z) < Nearest ? Nearest : seen.z;
    return {Vec2(seen) / HalfView(*this, distance) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Pixels become -1 to 1 across the picture: 960 of 1920 gives 0, the middle.
    const Vec2 across = (Vec2(point) / PixelSize() * 2.0f - 1.0f) * HalfView(*this, point.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, point.z);
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().cameras, this);
}

} // namespace gloomers
