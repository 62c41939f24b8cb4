/*
 * Prepares what weapons have in common: the name and replacement of a throwable, and the link to
 * the motion component.
 */
#include "shooter/weapons/Weapon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/Throwable.h"

namespace gloomers::Ferrox {

void Weapon::Setup(const Ref<Throwable>& throwable) {
    if (!throwable) {
        Log::Error("Throwable is not setup due to null reference exception");
        return;
    }
    Name = "Gernade";
    Replacement = throwable->replacement;
    FindCompanions();
}

void Weapon::FindCompanions() {
    Item::FindCompanions();
    // A Motion that is already set is kept, so calling this repeatedly does no harm.
    if (!Motion)
        Motion = GetComponent<FPSMotion>();
}

} // namespace gloomers::Ferrox
