#pragma once

#include "engine/scene/SceneObject.h"
#include "shooter/damage/HitCallbacks.h"

namespace gloomers::Ferrox {

/// Calls one family of hit callbacks for `object`, by the rule in HitCallbacks.h. With `onlyOnObject`, none of the
/// three is sought anywhere else.
template <class Direct, class InChildren, class InParent>
void RaiseHitFamily(SceneObject& object, const HitInfo& info, void (Direct::*direct)(const HitInfo&),
                    void (InChildren::*inChildren)(const HitInfo&), void (InParent::*inParent)(const HitInfo&),
                    bool onlyOnObject = false) {
    if (const auto receiver = object.GetComponent<Direct>()) {
        (*receiver.*direct)(info);
        return;
    }
    const auto below = onlyOnObject ? object.GetComponent<InChildren>() : object.GetComponentInChildren<InChildren>();
    const auto above = onlyOnObject ? object.GetComponent<InParent>() : object.GetComponentInParent<InParent>();
    if (below)
        (*below.*inChildren)(info);
    if (above)
        (*above.*inParent)(info);
}

} // namespace gloomers::Ferrox
