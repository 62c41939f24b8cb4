/*
 * Collects events in a queue and turns them into the state of one frame. BeginFrame makes last
 * frame's state the past, applies events until one has to wait, raises `devicesRead` and then
 * settles the actions. A waiting event stays at the front and holds back all those behind it, so
 * their order is kept. The left mouse button also acts as a finger, so clicks and touches share
 * one path. On-screen controls bypass the queue and reach the actions through ActionValue.
 */
#include "engine/input/Input.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace gloomers {
namespace {

constexpr float StickDeadZone = 0.15f;
constexpr float MouseAxisPerPixel = 0.1f;

} // namespace

Input::Input(World& world) {
    world.On(Phase::Input, [this] { BeginFrame(); });
}

Input& Input::Current() {
    return World::Current().Slot<Input>();
}

const Touch* Input::FindTouch(int id) const {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::WasPrimaryPressed() const {
    // The button is tested as well because it makes no finger while the cursor is locked.
    return WasPressed(Control::MouseLeft) || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
}

Vec2 Input::Stick(Control x, Control y) const {
    const Vec2 raw{Value(x), Value(y)};
    // Rescales the length so that it starts from 0 at the edge of the dead zone instead of
    // jumping: 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5.
    return Math::Normalized(raw) * Math::InverseLerp(StickDeadZone, 1, glm::length(raw));
}

Vec2 Input::Movement() const {
    const auto either = [this](Control first, Control second) { return std::max(Value(first), Value(second)); };
    const Vec2 keys{either(Control::D, Control::RightArrow) - either(Control::A, Control::LeftArrow),
                    either(Control::W, Control::UpArrow) - either(Control::S, Control::DownArrow)};
    // W and D together give (1, 1), which is shortened to about (0.71, 0.71); opposite keys cancel
    // out.
    return Math::ClampMagnitude(keys + LeftStick(), 1);
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Horizontal")
        return Movement().x;
    if (name == "Vertical")
        return Movement().y;
    if (name == "Mouse X")
        return mouseDelta.x * MouseAxisPerPixel;
    if (name == "Mouse Y")
        return mouseDelta.y * MouseAxisPerPixel;
    throw std::invalid_argument(fmt::format("there is no input axis \"{}\"", name));
}

float Input::ActionValue(Control control) const {
    const ControlState& state = At(control);
    // On-screen holds come first, so they count even when the same control's own press went to the
    // UI.
    if (state.onScreenHolds > 0 || state.onScreenUnseen)
        return 1;
    return state.takenByUi ? 0 : state.value;
}

void Input::SetOnScreen(Control control, bool held) {
    ControlState& state = At(control);
    // A count lets several on-screen controls hold the same control at once. It stops at 0, so a
    // surplus release cannot swallow a later hold.
    state.onScreenHolds = std::max(state.onScreenHolds + (held ? 1 : -1), 0);
    // If a hold and its release both come before the next Settle, the count is back at 0, but this
    // flag still makes ActionValue return 1 once.
    state.onScreenUnseen = state.onScreenUnseen || held;
    onScreenChanged = true;
}

void Input::SettleOnScreen() {
    if (onScreenChanged)
        Settle();
}

void Input::FeedReleaseAll() {
    // Gathers the latest position of each finger, including those whose events are still queued;
    // otherwise a finger waiting to go down would stay down after the release. Cancelling a finger
    // that isn't there does nothing.
    std::map<int, Vec2> fingers{{MouseFinger, mousePosition}};
    for (const Touch& touch : touches)
        fingers[touch.id] = touch.position;
    for (const auto& event : queue)
        if (const auto* waiting = std::get_if<TouchEvent>(&event))
            fingers[waiting->id] = waiting->position;
    // The fingers go first: letting go of a button would lift its finger, and that is a click.
    for (const auto& [id, position] : fingers)
        FeedTouch(id, TouchPhase::Canceled, position);
    for (std::size_t i = 0; i < controls.size(); ++i)
        FeedControl(static_cast<Control>(i), 0);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
    devicesRead.Raise();
    Settle();
}

void Input::Settle() {
    onScreenChanged = false;
    settled.Raise();
    // Cleared only after `settled` has been raised, since the actions read the flag in its
    // handlers.
    for (ControlState& state : controls)
        state.onScreenUnseen = false;
}

void Input::ForgetLastFrame() {
    // With both values equal, WasPressed and WasReleased are false until an event flips the
    // control, which Apply relies on.
    for (ControlState& state : controls)
        state.previous = state.value;
    // Lifted fingers were kept for one frame so that their end could be seen.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    mouseDelta = {};
    scroll = {};
}

bool Input::Apply(const ControlEvent& event) {
    const bool pressed = event.value >= pressPoint;
    const bool flips = pressed != IsHeld(event.control) && !IsStickAxis(event.control);
    // A control may flip only once a frame. If 1 and 0 are queued together, the press counts now
    // and the release in the next frame. Changes that don't cross the press point never wait, nor
    // do stick axes.
    if (flips && (WasPressed(event.control) || WasReleased(event.control)))
        return false;

    ControlState& state = At(event.control);
    state.value = event.value;
    // Decided at the press and kept until the release, so locking the cursor in between changes
    // nothing.
    if (flips && IsMouseButton(event.control))
        state.takenByUi = pressed && !Screen::Current().cursorLocked;
    // A release is passed on even if the cursor has been locked since the press, or the finger
    // would stay down.
    if (flips && event.control == Control::MouseLeft && (state.takenByUi || !pressed))
        ApplyTouch(MouseFinger, pressed ? TouchPhase::Began : TouchPhase::Ended, mousePosition);
    return true;
}

bool Input::Apply(const MotionEvent& event) {
    // The finger goes first: if it has to wait, the mouse position must not run ahead of it. With
    // no button down, there is no finger and only the mouse moves.
    if (!Apply(TouchEvent{MouseFinger, TouchPhase::Moved, event.position}))
        return false;
    mousePosition = event.position;
    mouseDelta += event.delta;
    return true;
}

bool Input::Apply(const ScrollEvent& event) {
    scroll += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    // Where a finger went down and where it was lifted are facts that the frame must get to see.
    const Touch* touch = FindTouch(event.id);
    if (touch && (touch->phase == TouchPhase::Began || !touch->IsDown()))
        return false;
    ApplyTouch(event.id, event.phase, event.position);
    return true;
}

void Input::ApplyTouch(int id, TouchPhase phase, Vec2 position) {
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    if (touch == touches.end()) {
        // A finger enters only by Began; a stray move or lift for an unknown id is dropped.
        if (phase == TouchPhase::Began)
            touches.push_back({id, position});
    } else if (touch->IsDown()) {
        // Several moves in a frame add up: from x = 10 to 14 and then 15 gives a delta of 5.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    }
}

} // namespace gloomers
