#include "match/objectives/Doors.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"

namespace gloomers {
namespace {

constexpr float SwingSeconds = 1;

Tween Slide(Transform& leaf, float x) {
    return Tweens::LocalMove(leaf, {x, leaf.LocalPosition().y, leaf.LocalPosition().z}, SwingSeconds);
}

} // namespace

void AutomaticDoor::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<CharacterStats>() && ++insideCount >= 1 && !doorOpened)
        OpenDoor();
}

void AutomaticDoor::OnTriggerExit(Collider& other) {
    if (other.GetComponent<CharacterStats>() && --insideCount <= 0 && doorOpened)
        CloseDoor();
}

void AutomaticDoor::OpenDoor() {
    SetOpen(true);
    if (audioSource)
        audioSource->Play();
}

void AutomaticDoor::CloseDoor() {
    SetOpen(false);
}

void AutomaticDoor::SetOpen(bool open) {
    doorOpened = open;
    for (Tween& move : moves)
        move.Kill();
    moves = Swing(open);
}

std::vector<Tween> DoubleDoor::Swing(bool open) {
    constexpr float openX = 2.15f;
    constexpr float closedX = 0.7260479f;
    const float x = open ? openX : closedX;
    return {Slide(*Door, x), Slide(*Door2, -x)};
}

std::vector<Tween> SingleDoor::Swing(bool open) {
    constexpr float openYaw = 90;
    return {Tweens::LocalRotate(*Door, {0, open ? openYaw : 0, 0}, SwingSeconds)};
}

} // namespace gloomers
