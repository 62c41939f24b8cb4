/*
 * Keeps each root screen canvas as large as the screen, measured in canvas units, and lists
 * enabled canvases with the UI system. Scale and render mode are taken from the outermost canvas,
 * found by climbing the parents, so nested canvases share them.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace gloomers {

Ref<Canvas> Canvas::Above(SceneObject& object) {
    return object.GetComponentInParent<Canvas>(Include::Hidden);
}

const Canvas& Canvas::Root() const {
    const Transform* parent = GetTransform().Parent();
    const Ref<Canvas> outer = parent ? Above(parent->GetObject()) : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler && IsOnScreen() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot() || !IsOnScreen())
        return;
    const float scale = ScaleFactor();
    RectTransform& rect = RectTransform::Of(GetObject());
    // On a 1280 by 720 screen with a 1920 by 1080 reference matched by height, the scale is 2/3
    // and the canvas stays 1920 by 1080 units.
    rect.SetPlacement(Placement::Centered(rect.AnchoredPosition(), Screen::Size() / scale));

    Transform& transform = GetTransform();
    const Vec3 inherited = transform.Parent() ? transform.Parent()->LossyScale() : Vec3(1);
    // Dividing by the parent's scale cancels it. A zero on one axis would make this a division by
    // zero, so the old scale then stays.
    if (inherited.x * inherited.y * inherited.z != 0)
        transform.SetLocalScale(scale / inherited);
    transform.SetPositionAndRotation({Screen::Size() / 2.0f, 0}, Quat{});
}

void Canvas::OnEnable() {
    UiSystem::Get().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(UiSystem::Get().canvases, this);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // At least one pixel a side keeps the ratio above zero, since FitToScreen divides by the
    // scale.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / referenceResolution;
    if (expand)
        return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

} // namespace gloomers
