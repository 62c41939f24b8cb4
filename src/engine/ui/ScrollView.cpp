/*
 * Works on a single coordinate of the content's Transform. Drag notices write it directly, while
 * `OnUpdate` measures the finger's speed during a drag and hands over to `Coast` afterwards for
 * flings, glides and the return from past an end. Jumps and scrollbar changes wait in
 * `wantedNormalized` until `ApplyLayout`. The methods that read the range or position need
 * `content` set and parented.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace gloomers {
namespace {

/// The share of a finger's movement that the content follows past an end.
constexpr float Stretch = 0.35f;
constexpr float GlideSeconds = 0.09f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SpeedTracking = 20;
constexpr float RestingSpeed = 12;
constexpr float RestingDistance = 0.5f;
constexpr float WheelStep = 220;

} // namespace

float ScrollView::Range::Clamp(float position) const {
    // `atEnd` is the lower number, as showing the far end means moving the content back.
    return Math::Clamp(position, atEnd, atStart);
}

Vec2 ScrollView::Velocity() const {
    return vertical ? Vec2(0, speed) : Vec2(speed, 0);
}

float ScrollView::NormalizedPosition() const {
    const Range range = GetRange();
    return wantedNormalized.value_or(Math::InverseLerp(range.atStart, range.atEnd, Position()));
}

void ScrollView::SetNormalizedPosition(float value) {
    wantedNormalized = value;
}

void ScrollView::StopMovement() {
    speed = 0;
    glideTarget.reset();
}

void ScrollView::GlideBy(float distance) {
    glideTarget = GetRange().Clamp(Position() + distance);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragPointer = event.pointerId;
    // Counted from the press, so the first drag makes up for what the finger travelled before the
    // drag began.
    dragOffset = Position() - Viewport().ScreenToLocal(event.pressPosition)[Axis()];
    previousPosition = Position();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragPointer != event.pointerId)
        return;
    const float wanted = Viewport().ScreenToLocal(event.position)[Axis()] + dragOffset;
    // Inside the range both values agree. A finger 100 past an end moves the content 35 past it.
    SetPosition(Math::Lerp(GetRange().Clamp(wanted), wanted, Stretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragPointer == event.pointerId)
        dragPointer.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    const float step = (vertical ? -notches.y : notches.y - notches.x) * WheelStep;
    // Counts from the glide's target, so quick notches add up: two make 440, until the range ends.
    GlideBy(glideTarget.value_or(Position()) - Position() + step);
}

void ScrollView::OnEnable() {
    dragPointer.reset();
    StopMovement();
}

void ScrollView::OnUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    // Also keeps the speed below from being divided by zero while no time passes.
    if (!content || deltaTime <= 0)
        return;
    // The measured speed is smoothed, and what remains when the finger lifts becomes the fling.
    if (IsDragging())
        speed = Math::Lerp(speed, (Position() - previousPosition) / deltaTime, deltaTime * SpeedTracking);
    else
        Coast(deltaTime);
    previousPosition = Position();
}

void ScrollView::Coast(float deltaTime) {
    const Range range = GetRange();
    const float position = Position();
    // Clamped again, since the range may have changed after the glide began. Without a glide the
    // target differs from the position just when the content is past an end.
    const float target = range.Clamp(glideTarget.value_or(position));
    if (std::abs(target - position) > RestingDistance) {
        SetPosition(Math::SmoothDamp(position, target, speed, GlideSeconds, deltaTime));
    } else if (glideTarget || std::abs(speed) < RestingSpeed || target != position) {
        // Close enough or slow enough: lands exactly and zeroes the speed, which decay alone would
        // only approach.
        SetPosition(target);
        StopMovement();
    } else {
        // The power makes the decay independent of frame rate: at 0.05, two half-second steps
        // leave the same 5% as one of a second.
        speed *= std::pow(decelerationRate, deltaTime);
        SetPosition(position + speed * deltaTime);
    }
}

void ScrollView::ApplyLayout() {
    if (!content)
        return;
    // A scrollbar that was moved from outside overrides a position asked for earlier.
    if (scrollbar && scrollbar->Value() != scrollbarValue)
        wantedNormalized = scrollbar->Value();
    if (wantedNormalized) {
        const Range range = GetRange();
        SetPosition(Math::Lerp(range.atStart, range.atEnd, *wantedNormalized));
        StopMovement();
        wantedNormalized.reset();
    }
    if (scrollbar) {
        scrollbar->Show(NormalizedPosition(), Viewport().Size()[Axis()] / std::max(content->Size()[Axis()], 1.0f));
        // Read back after `Show`, so that this update is not taken for an outside change next
        // time.
        scrollbarValue = scrollbar->Value();
    }
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(content->GetTransform().Parent()->GetObject());
}

ScrollView::Range ScrollView::GetRange() const {
    const int axis = Axis();
    const Rect view = Viewport().LocalRect();
    const Rect inside = content->LocalRect();
    // A viewport from -100 to 100 and content from 0 to 500 give -100 at the start and -400 at the
    // end.
    const Range range{view.min[axis] - inside.min[axis], view.max[axis] - inside.max[axis]};
    if (range.atEnd <= range.atStart)
        return range;
    // Content that is shorter than the viewport rests where its pivot says.
    const float rest = Math::Lerp(range.atStart, range.atEnd, content->Pivot()[axis]);
    // With both ends equal, `Clamp` pulls short content back to this one spot.
    return {rest, rest};
}

float ScrollView::Position() const {
    return content->GetTransform().LocalPosition()[Axis()];
}

void ScrollView::SetPosition(float position) {
    Vec3 local = content->GetTransform().LocalPosition();
    local[Axis()] = position;
    // The content's RectTransform takes this into its placement at its next `Refresh`.
    content->GetTransform().SetLocalPosition(local);
}

} // namespace gloomers
