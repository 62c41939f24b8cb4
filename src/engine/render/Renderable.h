#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class DrawList;

/// Base of everything that a camera can see. It is drawn while it is enabled and its object's layer is in the
/// camera's mask. A subclass that overrides OnEnable or OnDisable must call these.
class Renderable : public Component {
public:
    /// Adds what the list's camera sees of this.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
