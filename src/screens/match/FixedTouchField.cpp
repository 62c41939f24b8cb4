/*
 * Gathers one finger's drags between frames and hands them out as a per-frame movement. Drags of 3
 * and 4 pixels in one frame give a `TouchDist` of 7, and a frame without drags gives 0.
 */
#include "screens/match/FixedTouchField.h"

#include <utility>

namespace gloomers {

void FixedTouchField::Follow(const PointerEvent& event) {
    PointerId = event.pointerId;
    PointerOld = event.position;
}

void FixedTouchField::MoveOnTouchField() {
    TouchDist = std::exchange(travelled, Vec2(0));
}

void FixedTouchField::OnPointerDown(const PointerEvent& event) {
    Pressed = true;
    Follow(event);
}

void FixedTouchField::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == PointerId)
        Pressed = false;
}

void FixedTouchField::OnDrag(const PointerEvent& event) {
    if (event.pointerId != PointerId) {
        if (travelled != Vec2(0))
            return;
        // Starting from the new finger's own previous position adds only its last step, not the
        // gap between the two fingers, which would make the view jump.
        PointerOld = event.position - event.delta;
    }
    Pressed = true;
    travelled += event.position - PointerOld;
    Follow(event);
}

void FixedTouchField::OnDisable() {
    Pressed = false;
    TouchDist = travelled = Vec2(0);
}

} // namespace gloomers
