/*
 * Lays out the root canvases, hands on pointer input and draws the canvases that are on screen.
 * The constructor ties pointers and layout to phases of the world, and Draw to the render scene's
 * overlay. Draw lays out once more, then fills the painter and flushes it. Drawing and Raycast
 * both walk ForEachShown, so what a pointer hits follows the order of painting.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/ScreenPainter.h"
#include "engine/ui/draw/WorldPainter.h"

#include <algorithm>
#include <ranges>

namespace gloomers {
namespace {

/// Brings the shown rectangles up to date, and lists the layout controllers, parents first.
void RefreshTree(const SceneObject& object, std::vector<Ref<LayoutController>>& controllers) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
        rect->Refresh();
    for (const Ref<LayoutController>& controller : object.GetComponents<LayoutController>())
        if (controller->IsEnabled())
            controllers.push_back(controller);
    // An inactive child is skipped with all that lies under it, so its rectangles are not
    // refreshed and its controllers get no calls.
    for (const Transform* child : object.GetTransform().Children())
        if (child->GetObject().IsActiveSelf())
            RefreshTree(child->GetObject(), controllers);
}

} // namespace

UiSystem& UiSystem::Get() {
    return World::Current().Slot<UiSystem>();
}

UiSystem::UiSystem(World& world) : pointers(std::make_unique<PointerRouter>(*this)) {
    world.On(Phase::Pointers, [this] {
        pointers->Update();
        Input::Current().SettleOnScreen();
    });
    world.On(Phase::Layout, [this] { UpdateLayout(); });
    RenderScene::Get().overlay.Add(this, &UiSystem::Draw);
}

UiSystem::~UiSystem() = default;

void UiSystem::UpdateLayout() {
    // A controller's notice may show or hide a canvas.
    const std::vector<Ref<Canvas>> current(canvases.begin(), canvases.end());
    // The list holds references, not bare pointers, because a canvas laid out earlier in this loop
    // may have done away with a later one.
    for (const Ref<Canvas>& canvas : current) {
        if (!canvas || !canvas->IsRoot())
            continue;
        if (!canvas->IsOnScreen())
            canvas->GetObject().GetOrAddComponent<WorldCanvasRenderer>();
        UpdateLayout(canvas->GetObject());
    }
}

void UiSystem::UpdateLayout(SceneObject& root) {
    if (const Ref<Canvas> canvas = root.GetComponent<Canvas>())
        canvas->FitToScreen();
    std::vector<Ref<LayoutController>> controllers;
    RefreshTree(root, controllers);
    // Measuring runs from the children up, so that a parent can build on its children's sizes.
    // Applying then runs from the parents down, so that a child finds its parent's size settled.
    for (const Ref<LayoutController>& controller : std::views::reverse(controllers))
        controller->Notify("MeasureLayout", [&](Component&) { controller->MeasureLayout(); });
    for (const Ref<LayoutController>& controller : controllers)
        controller->Notify("ApplyLayout", [&](Component&) { controller->ApplyLayout(); });
}

Ref<SceneObject> UiSystem::Raycast(Vec2 screenPoint) const {
    Ref<SceneObject> topmost;
    // The visit goes from back to front, so each hit replaces the one before and the last is the
    // topmost.
    ForEachShown([&](const ShownGraphic& shown) {
        if (shown.graphic.raycastTarget && shown.blocksRaycasts && shown.clip.Contains(screenPoint) &&
            shown.rect.ContainsScreenPoint(screenPoint))
            topmost = shown.graphic.GetObject();
    });
    return topmost;
}

bool UiSystem::Reaches(Vec2 screenPoint, const SceneObject& object) const {
    const Ref<SceneObject> hit = Raycast(screenPoint);
    return hit && hit->GetTransform().IsChildOf(object.GetTransform());
}

void UiSystem::ForEachShown(const GraphicVisitor& visit) const {
    std::vector<Canvas*> backToFront = canvases;
    // Being stable, the sort keeps canvases of equal sortingOrder in the order of their enabling,
    // the latest in front.
    std::ranges::stable_sort(backToFront, {}, &Canvas::sortingOrder);
    for (const Canvas* canvas : backToFront)
        if (canvas->IsOnScreen())
            ForEachShownGraphic(*canvas, visit);
}

void UiSystem::Draw(int width, int height) {
    // A picture may be asked for between frames, after a scene was loaded or a popup shown.
    UpdateLayout();
    // Made at the first draw, so that layout and pointers work without a renderer.
    if (!painter)
        painter = std::make_unique<ScreenPainter>();
    painter->Begin({width, height});
    ForEachShown([this](const ShownGraphic& shown) { painter->Add(shown); });
    painter->Flush();
}

} // namespace gloomers
