#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ShownGraphic.h"

#include <memory>
#include <vector>

namespace gloomers {

class Canvas;
class PointerRouter;
class SceneObject;
class ScreenPainter;
class World;

/// A World's UI: lays out its canvases, hands them pointers and has them drawn. Only drawing needs a renderer.
class UiSystem : public Tracked {
public:
    static UiSystem& Get();

    explicit UiSystem(World& world);
    ~UiSystem() override;

    /// Lays out every canvas now, as happens late in each frame.
    void UpdateLayout();
    /// The same for one tree, for code that needs sizes or places straight after building.
    static void UpdateLayout(SceneObject& root);

    /// The topmost object whose graphic stops a pointer at this pixel, or none.
    Ref<SceneObject> Raycast(Vec2 screenPoint) const;
    /// Whether that is `object` or lies under it: whether a finger there would reach it.
    bool Reaches(Vec2 screenPoint, const SceneObject& object) const;

    /// Visits what the screen canvases show, back to front.
    void ForEachShown(const GraphicVisitor& visit) const;

private:
    friend class Canvas;

    void Draw(int width, int height);

    /// The enabled ones, in the order of their enabling.
    std::vector<Canvas*> canvases;
    std::unique_ptr<PointerRouter> pointers;
    std::unique_ptr<ScreenPainter> painter;
};

} // namespace gloomers
