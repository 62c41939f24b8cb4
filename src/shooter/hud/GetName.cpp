/*
 * Copies the name in every update, so a rename shows; without a target the text is left alone.
 */
#include "shooter/hud/GetName.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace gloomers::Ferrox {

void GetName::OnStart() {
    if (!target)
        target = GetTransform().Parent();
}

void GetName::OnUpdate() {
    if (target)
        text->text = target->GetObject().Name();
}

} // namespace gloomers::Ferrox
