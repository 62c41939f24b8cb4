/*
 * Moves the camera to a random spot around the killer, turns it to face them, and switches picture
 * and sound on together.
 */
#include "shooter/player/DeathCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "shooter/damage/Actor.h"

namespace gloomers::Ferrox {

void DeathCamera::Enable(Ref<Actor> killer) const {
    if (!killer)
        return;
    const Vec3 subject = killer->GetTransform().Position();
    GetTransform().SetPosition(subject + Math::Flat(Random::InsideUnitSphere()) * lookDistance + lookOffset);
    // Has to follow the move, because the direction depends on where the camera stands.
    GetTransform().LookAt(subject);
    SetWatching(true);
}

void DeathCamera::SetWatching(bool watching) const {
    GetComponent<Camera>()->SetEnabled(watching);
    GetComponent<AudioListener>()->SetEnabled(watching);
}

} // namespace gloomers::Ferrox
