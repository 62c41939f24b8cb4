#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Control.h"

#include <array>
#include <deque>
#include <span>
#include <variant>
#include <vector>

namespace gloomers {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. It is reported once as Began and once as Ended or Canceled, never in the same frame.
struct Touch {
    int id = 0;
    Vec2 position; ///< In pixels from the bottom left.
    Vec2 delta;    ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The state of the fingers, keys and axes in this frame.
///
/// The window, or a test, feeds events in at any time, and they count from the next frame. A press and its release
/// always fall into different frames, however quickly they came.
class Input {
public:
    /// While the cursor is free, the left mouse button is a finger with this id.
    static constexpr int MouseFinger = -1;

    explicit Input(World& world);
    static Input& Current();

    /// In the order they went down.
    std::span<const Touch> Touches() const { return touches; }
    /// Null when there is no such finger in this frame.
    const Touch* FindTouch(int id) const;

    float Value(Control control) const { return At(control).value; }
    bool IsHeld(Control control) const { return Value(control) >= pressPoint; }
    bool WasPressed(Control control) const { return IsHeld(control) && At(control).previous < pressPoint; }
    bool WasReleased(Control control) const { return !IsHeld(control) && At(control).previous >= pressPoint; }
    /// Whether a finger or the left mouse button went down in this frame.
    bool WasPrimaryPressed() const;

    Vec2 MousePosition() const { return mousePosition; }
    /// In pixels; y is up.
    Vec2 MouseDelta() const { return mouseDelta; }
    /// In notches; y is positive away from the user.
    Vec2 Scroll() const { return scroll; }
    /// With the dead zone taken out, and at most 1 long.
    Vec2 LeftStick() const { return Stick(Control::PadLeftStickX, Control::PadLeftStickY); }
    Vec2 RightStick() const { return Stick(Control::PadRightStickX, Control::PadRightStickY); }
    /// W, A, S, D, the arrows and the left stick together, at most 1 long.
    Vec2 Movement() const;
    /// "Horizontal" and "Vertical" are Movement; "Mouse X" and "Mouse Y" are tenths of MouseDelta. Others throw.
    float GetAxis(std::string_view name) const;

    /// The control as actions see it: held too by on-screen controls, and never by a click that went to the UI.
    float ActionValue(Control control) const;
    /// An on-screen control holds or lets go of `control`. Actions see every hold for at least one frame.
    void SetOnScreen(Control control, bool held);

    /// Lets the actions see, in this very frame, what on-screen controls have just done. The UI calls it.
    void SettleOnScreen();

    void FeedControl(Control control, float value) { queue.emplace_back(ControlEvent{control, value}); }
    void FeedMouseMotion(Vec2 position, Vec2 delta) { queue.emplace_back(MotionEvent{position, delta}); }
    void FeedScroll(Vec2 notches) { queue.emplace_back(ScrollEvent{notches}); }
    /// `phase` is Began, Moved, Ended or Canceled.
    void FeedTouch(int id, TouchPhase phase, Vec2 position) { queue.emplace_back(TouchEvent{id, phase, position}); }
    /// Lets go of every key and finger, as when the window loses the focus.
    void FeedReleaseAll();

    /// Changes a finger in this very frame. For handlers of `devicesRead`.
    void ApplyTouch(int id, TouchPhase phase, Vec2 position);

    /// Raised in each frame once the events are in: the moment for keys to act as fingers.
    Event<> devicesRead;
    /// Raised after that, for the actions, and again when the pointers have changed an on-screen control.
    Event<> settled;

private:
    static constexpr float pressPoint = 0.5f;

    struct ControlState {
        float value = 0;
        float previous = 0;
        bool takenByUi = false;
        int onScreenHolds = 0;
        bool onScreenUnseen = false;
    };
    struct ControlEvent {
        Control control;
        float value;
    };
    struct MotionEvent {
        Vec2 position;
        Vec2 delta;
    };
    struct ScrollEvent {
        Vec2 notches;
    };
    struct TouchEvent {
        int id;
        TouchPhase phase;
        Vec2 position;
    };

    const ControlState& At(Control control) const { return controls.at(static_cast<std::size_t>(control)); }
    ControlState& At(Control control) { return controls.at(static_cast<std::size_t>(control)); }
    Vec2 Stick(Control x, Control y) const;

    void BeginFrame();
    void ForgetLastFrame();
    void Settle();
    // Each returns false, and changes nothing, if the event has to wait for the next frame.
    bool Apply(const ControlEvent& event);
    bool Apply(const MotionEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);

    std::deque<std::variant<ControlEvent, MotionEvent, ScrollEvent, TouchEvent>> queue;
    std::array<ControlState, static_cast<std::size_t>(Control::Count)> controls{};
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 scroll;
    bool onScreenChanged = false;
};

} // namespace gloomers
