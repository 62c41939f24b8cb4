/*
 * Destroys the object after `destroyDelay`, counted from creation or from a direct call.
 */
#include "shooter/util/Destroyer.h"

#include "engine/scene/SceneObject.h"

namespace gloomers::Ferrox {

void Destroyer::Destory() const {
    Destroy(GetObject(), destroyDelay);
}

void Destroyer::OnCreate() {
    if (destoryOnAwake)
        Destory();
}

} // namespace gloomers::Ferrox
