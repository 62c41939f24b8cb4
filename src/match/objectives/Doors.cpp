/*
 * Opens a door for the first actor to enter its trigger and closes it when the last one leaves.
 * The base class keeps the count and the open state, and leaves the movement to each subclass's
 * Swing.
 */
#include "match/objectives/Doors.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"

namespace gloomers {
namespace {

constexpr float SwingSeconds = 1;

void Slide(Transform& leaf, float x) {
    // Drops a slide still under way, so a door reversed halfway sets off from where it stands and
    // is not pulled both ways.
    Tweens::Kill(leaf);
    Tweens::LocalMoveAxis(leaf, Tweens::Along::X, x, SwingSeconds);
}

} // namespace

void AutomaticDoor::OnTriggerEnter(Collider& other) {
    // The component test comes first, so colliders without CharacterStats never reach the counter.
    if (other.GetComponent<CharacterStats>() && ++insideCount >= 1 && !doorOpened)
        OpenDoor();
}

void AutomaticDoor::OnTriggerExit(Collider& other) {
    // With two actors inside, the first to leave brings the count to 1 and the door stays open.
    if (other.GetComponent<CharacterStats>() && --insideCount <= 0 && doorOpened)
        CloseDoor();
}

void AutomaticDoor::OpenDoor() {
    doorOpened = true;
    Swing(true);
    if (audioSource)
        audioSource->Play();
}

void AutomaticDoor::CloseDoor() {
    doorOpened = false;
    Swing(false);
}

void DoubleDoor::Swing(bool open) {
    constexpr float openX = 2.15f;
    constexpr float closedX = 0.7260479f;
    const float x = open ? openX : closedX;
    Slide(*Door, x);
    Slide(*Door2, -x);
}

void SingleDoor::Swing(bool open) {
    constexpr float openYaw = 90;
    Tweens::Kill(*Door);
    Tweens::LocalRotate(*Door, {0, open ? openYaw : 0, 0}, SwingSeconds);
}

} // namespace gloomers
