#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace gloomers {

enum class RenderMode {
    ScreenSpaceOverlay,
    /// Is drawn just as an overlay is.
    ScreenSpaceCamera,
    /// Stands in the world with its object's own size and pose, and takes no pointers.
    WorldSpace
};

/// The root of a tree of UI objects. Parents are drawn before their children, and siblings in their order.
/// A screen canvas covers the screen, and its object's pose and size are not yours to set. A canvas inside another
/// keeps its rectangle, and only lifts its tree to its own sorting order.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher is drawn later, and is asked first for pointers. Equal ones go by their enabling.
    int sortingOrder = 0;

    /// The nearest canvas on or above the object, or none.
    static Ref<Canvas> Above(SceneObject& object);

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    /// The outermost canvas, whose render mode and scaler count for all inside it.
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    bool IsOnScreen() const { return Root().renderMode != RenderMode::WorldSpace; }
    /// Sizes a root screen canvas to the screen now, as the UI does once a frame.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;
};

/// Scales the canvas on its object with the screen, so that layouts are written for one resolution.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    /// 0 keeps the reference width, 1 its height.
    float matchWidthOrHeight = 1;
    /// Ignores the match: the reference always fits whole, and the canvas grows along the other axis.
    bool expand = false;

    float ScaleFor(Vec2 screenSize) const;
};

} // namespace gloomers
