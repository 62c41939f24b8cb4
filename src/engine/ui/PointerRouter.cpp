/*
 * Keeps one record per finger, and one for the mouse, and compares it with the frame's input to
 * decide which notices to send. A press fixes the handlers that later moves and the release go to;
 * hovering is worked out anew from what lies under the pointer. Handler lists are taken out of the
 * record before the closing notices are sent, so that nobody gets them twice.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

namespace gloomers {
namespace {

/// As a share of the screen's height.
constexpr float DragThreshold = 0.012f;

using Handlers = std::vector<Ref<Component>>;

/// The enabled handlers on the nearest object, on or above `hit`, that has any.
template <class Handler>
Handlers HandlersFor(const Ref<SceneObject>& hit) {
    // Disabled handlers do not stop the climb: an object that has no others is passed over for its
    // parent. A null hit gives an empty list.
    Handlers found;
    for (const Transform* node = hit ? &hit->GetTransform() : nullptr; node && found.empty(); node = node->Parent()) {
        for (const Ref<Handler>& handler : node->GetComponents<Handler>())
            if (const Ref<Component> component = handler.template As<Component>(); component->IsActiveAndEnabled())
                found.push_back(component);
    }
    return found;
}

template <class Handler, class Parameter, class Argument>
void Send(const Handlers& handlers, void (Handler::*notice)(Parameter), const Argument& argument) {
    // An earlier handler may have destroyed a later one, so the reference is tested just before
    // its call. The cast goes sideways from Component to the handler base, and holds because
    // `HandlersFor` collected the list for the same kind.
    for (const Ref<Component>& component : handlers)
        if (component)
            component->Notify("a pointer notice",
                              [&](Component& each) { (dynamic_cast<Handler&>(each).*notice)(argument); });
}

Handlers StillEnabled(Handlers handlers) {
    std::erase_if(handlers, [](const Ref<Component>& each) { return !each || !each->IsActiveAndEnabled(); });
    return handlers;
}

bool OnSameObject(const Handlers& a, const Handlers& b) {
    // A list comes from one object, so its first entry stands for the rest. Two empty lists do not
    // match.
    return !a.empty() && !b.empty() && a.front() && b.front() && &a.front()->GetObject() == &b.front()->GetObject();
}

} // namespace

void PointerRouter::Update() {
    const Input& input = Input::Current();
    // A handler may add or end fingers.
    const std::vector<Touch> touches(input.Touches().begin(), input.Touches().end());
    for (const Touch& touch : touches)
        Follow(touch);
    if (!input.FindTouch(Input::MouseFinger))
        FollowMouse();
}

void PointerRouter::Follow(const Touch& touch) {
    Pointer& pointer = pointers[touch.id];
    const bool begins = touch.phase == TouchPhase::Began;
    // The delta is worked out from the stored position before the assignment replaces it.
    pointer.event = {touch.id, touch.position, begins ? Vec2(0) : touch.position - pointer.event.position,
                     begins ? touch.position : pointer.event.pressPosition};
    const bool moved = pointer.event.delta != Vec2(0);
    // A resting finger has no news, but one that was lifted without moving must still get through
    // to `Up`.
    if (touch.IsDown() && !begins && !moved)
        return;

    // A cancelled touch hits nothing, so `Up` sends the up without a click.
    const Ref<SceneObject> hit = touch.phase == TouchPhase::Canceled ? nullptr : ui.Raycast(touch.position);
    // A finger belongs to what it went down on, and does not light up the buttons that it crosses.
    const bool isOverItsOwn = begins || OnSameObject(pointer.pressed, HandlersFor<PressHandler>(hit));
    Hover(pointer, isOverItsOwn ? hit : nullptr);
    if (begins)
        Down(pointer, hit);
    else if (moved)
        Move(pointer);
    if (touch.IsDown())
        return;

    // The up and the click go out before the hover ends. The mouse keeps its record, since it can
    // go on hovering with no button down.
    Up(pointer, hit);
    if (touch.id != Input::MouseFinger) {
        Hover(pointer, nullptr);
        pointers.erase(touch.id);
    }
}

void PointerRouter::FollowMouse() {
    const Input& input = Input::Current();
    const bool isFree = !Screen::Current().cursorLocked;
    const bool hovers = isFree && !Device::Current().hasTouchscreen;
    const bool scrolls = isFree && input.Scroll() != Vec2(0);
    const Ref<SceneObject> hit = hovers || scrolls ? ui.Raycast(input.MousePosition()) : nullptr;

    Pointer& pointer = pointers[Input::MouseFinger];
    pointer.event = {Input::MouseFinger, input.MousePosition(), input.MouseDelta(), input.MousePosition()};
    // With the cursor locked or a touchscreen present this passes null, which ends a hover that
    // was under way.
    Hover(pointer, hovers ? hit : nullptr);
    if (scrolls)
        Send(HandlersFor<WheelHandler>(hit), &WheelHandler::OnWheel, input.Scroll());
}

void PointerRouter::Down(Pointer& pointer, const Ref<SceneObject>& hit) {
    pointer.pressed = HandlersFor<PressHandler>(hit);
    pointer.dragged = HandlersFor<DragHandler>(hit);
    pointer.isDragging = false;
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    const Handlers dragged = StillEnabled(pointer.dragged);
    if (dragged.empty())
        return;
    if (!pointer.isDragging) {
        const float travelled = glm::distance(pointer.event.position, pointer.event.pressPosition);
        // The first handler answers for the object. On a screen 1000 pixels high the finger must
        // travel 12 pixels.
        if (dragged.front().As<DragHandler>()->UsesDragThreshold() && travelled < DragThreshold * Screen::Size().y)
            return;
        pointer.isDragging = true;
        // The drag takes the pointer from a press on another object. That press gets its up now,
        // and the emptied list keeps `Up` from sending a second one or a click.
        if (!OnSameObject(pointer.pressed, dragged))
            Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, pointer.event);
        Send(dragged, &DragHandler::OnBeginDrag, pointer.event);
    }
    Send(dragged, &DragHandler::OnDrag, pointer.event);
}

void PointerRouter::Up(Pointer& pointer, const Ref<SceneObject>& hit) {
    const Handlers pressed = std::exchange(pointer.pressed, {});
    const Handlers dragged = std::exchange(pointer.dragged, {});
    // Decided before the up is sent, as its handlers may change what is enabled. The up itself
    // also goes to handlers disabled since the press; the click does not.
    const bool isClick = OnSameObject(pressed, HandlersFor<PressHandler>(hit));
    Send(pressed, &PressHandler::OnPointerUp, pointer.event);
    if (isClick)
        Send(StillEnabled(pressed), &PressHandler::OnPointerClick, pointer.event);
    if (std::exchange(pointer.isDragging, false))
        Send(dragged, &DragHandler::OnEndDrag, pointer.event);
}

void PointerRouter::Hover(Pointer& pointer, const Ref<SceneObject>& hit) {
    const Handlers under = HandlersFor<HoverHandler>(hit);
    if (OnSameObject(under, pointer.hovered))
        return;
    // `hovered` already holds the new list when the exit goes out, and the exit comes before the
    // enter.
    Send(std::exchange(pointer.hovered, under), &HoverHandler::OnPointerExit, pointer.event);
    Send(under, &HoverHandler::OnPointerEnter, pointer.event);
}

} // namespace gloomers
