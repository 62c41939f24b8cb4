/*
 * Places a camera by hand to check its projection both ways and its frustum, then checks which of
 * two cameras is found as the main one.
 */
#include "engine/render/Camera.h"

#include "engine/scene/SceneObject.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using RenderCamera = WorldFixture;

TEST_F(RenderCamera, ProjectsBetweenTheWorldAndTheScreen) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.GetTransform().SetPositionAndRotation({0, 1, 0}, Math::Euler(0, 90, 0));

    // The yaw of 90 looks along +x with -z to the right, so the point lies 4 deep, 2 right and 4
    // up. With a field of view of 90, half the height of 720 spans 4 at that depth, which gives x
    // = 640 + 2 / 4 * 360 = 820 and y = 720.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({4, 5, -2}), {820, 720, 4}, 0.01f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({820, 720, 4}), {4, 5, -2}));
    // Behind the camera the picture is mirrored, and the depth says so.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({-4, 1, -2}), {460, 360, -4}, 0.01f));
    EXPECT_TRUE(camera.GetFrustum().Intersects(Bounds::Around({4, 5.5f, 0}, Vec3(1))));
    EXPECT_FALSE(camera.GetFrustum().Intersects(Bounds::Around({4, 8, 0}, Vec3(1))));
    EXPECT_FALSE(camera.GetFrustum().Intersects({-4, 1, 0}, 1));
}

TEST_F(RenderCamera, TheMainCameraIsTaggedAndEnabled) {
    SceneObject::Create("Other").AddComponent<Camera>();
    auto& tagged = SceneObject::Create("Tagged").AddComponent<Camera>();
    tagged.GetObject().SetTag(Camera::MainTag);
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace gloomers
