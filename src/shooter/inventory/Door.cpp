/*
 * Interact only chooses a target angle; OnUpdate eases the pivot towards it, counting from the
 * rotation that OnStart recorded.
 */
#include "shooter/inventory/Door.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "shooter/inventory/InteractablesManager.h"

namespace gloomers::Ferrox {

void Door::OnStart() {
    defaultRotation = pivot->EulerAngles();
}

void Door::OnUpdate() {
    const Quat wanted = Math::Euler(defaultRotation + targetRotation);
    pivot->SetRotation(Math::Lerp(pivot->Rotation(), wanted, Time::Delta() * roughness));
}

void Door::Interact(InteractablesManager& source) {
    isOpen = !isOpen;
    const Vec3 toUser = source.GetTransform().Position() - GetTransform().Position();
    // Opened from its right side with the default 90 degrees, the sign is 1 and the target -90.
    targetRotation = isOpen ? -openRotation * Math::Sign(glm::dot(toUser, GetTransform().Right())) : Vec3{0};
}

} // namespace gloomers::Ferrox
