#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <map>
#include <vector>

namespace gloomers {

class Component;
class SceneObject;
class UiSystem;
struct Touch;

/// Turns each frame's fingers, and the free mouse, into pointer notices.
class PointerRouter {
public:
    explicit PointerRouter(const UiSystem& ui) : ui(ui) {}

    void Update();

private:
    /// The handlers of one kind on one object.
    using Handlers = std::vector<Ref<Component>>;

    struct Pointer {
        PointerEvent event;
        Handlers pressed;
        Handlers dragged;
        Handlers hovered;
        bool isDragging = false;
    };

    void Follow(const Touch& touch);
    void FollowMouse();
    static void Down(Pointer& pointer, const Ref<SceneObject>& hit);
    static void Move(Pointer& pointer);
    static void Up(Pointer& pointer, const Ref<SceneObject>& hit);
    static void Hover(Pointer& pointer, const Ref<SceneObject>& hit);

    const UiSystem& ui;
    std::map<int, Pointer> pointers;
};

} // namespace gloomers
