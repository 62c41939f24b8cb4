/*
 * Casts a ray forward from this object and, on a hit within range, instantiates a mark under the
 * canvas at the hit point. A miss does nothing.
 */
#include "shooter/hud/Pinger.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "shooter/hud/FloatingRect.h"

namespace gloomers::Ferrox {

void Pinger::LookAndPing() {
    const auto hit = Physics::Raycast(GetTransform().Position(), GetTransform().Forward(), range, pingableLayers);
    if (!hit)
        return;
    Ping& mark = *ping.Instantiate(canvas.Get()).GetComponent<Ping>();
    // Subclasses get the mark here, before its position is set and its sound plays.
    OnPinged(mark);
    mark.GetComponent<FloatingRect>()->position = hit->point;
    if (mark.soundEffect)
        PlayPingSoundEffect(mark);
}

void Pinger::OnStart() {
    pingAudio.Equip(GetObject(), nullptr);
}

} // namespace gloomers::Ferrox
