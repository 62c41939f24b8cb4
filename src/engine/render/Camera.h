#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gloomers {

enum class CameraClear {
    Sky,   ///< The scene's Environment; without one, the background colour.
    Color, ///< The background colour, and no fog.
    Depth  ///< Draws over the cameras below it.
};

/// Looks along its object's forward axis. Enabled cameras draw in the order of their depth, then of their enabling;
/// one that a later camera covers is skipped.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 600;
    bool orthographic = false;
    /// Half the height seen, in metres.
    float orthographicSize = 5;
    float depth = 0;
    LayerMask cullingMask = Layers::All;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.08f, 0.09f, 0.16f, 1};
    /// When set (see Texture::Create), the camera draws there, multisampled, and not on the screen.
    Texture targetTexture;

    /// The first enabled camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();

    /// The size of the target or the screen.
    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    Frustum GetFrustum() const;

    /// x and y in pixels from the bottom left; z in metres in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// As WorldToScreenPoint, with x and y from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
