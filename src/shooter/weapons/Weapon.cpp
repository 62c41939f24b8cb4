#include "shooter/weapons/Weapon.h"

#include "engine/scene/SceneObject.h"
#include "shooter/weapons/FPSMotion.h"

namespace gloomers::Ferrox {

void Weapon::FindCompanions() {
    Item::FindCompanions();
    if (!Motion)
        Motion = GetComponent<FPSMotion>();
}

} // namespace gloomers::Ferrox
