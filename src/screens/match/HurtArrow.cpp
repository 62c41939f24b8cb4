/*
 * Shows an arrow towards the last hurt: the player's event stores a position, and each late update
 * turns and fades the arrow.
 */
#include "screens/match/HurtArrow.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "match/actors/CharacterStats.h"

#include <cmath>

namespace gloomers {

void HurtArrow::OnCreate() {
    group->alpha = 0;
    player->hurtByEvent.Add(this, &HurtArrow::Show);
}

void HurtArrow::Show(CharacterStats& attacker) {
    // The position at the moment of the hit is kept, so the arrow does not follow an attacker who
    // moves on.
    source = attacker.GetTransform().Position();
    group->alpha = 1;
}

void HurtArrow::OnLateUpdate() {
    if (group->alpha <= 0)
        return;
    const Vec3 seen = player->GetTransform().InverseTransformPoint(source);
    // A source straight to the right, with x 5 and z 0, gives 90 degrees, negated to turn the top
    // clockwise.
    GetTransform().SetLocalEulerAngles({0, 0, -std::atan2(seen.x, seen.z) * Math::Rad2Deg});
    group->alpha = Math::MoveTowards(group->alpha, 0, Time::Delta() / fadeSeconds);
}

} // namespace gloomers
