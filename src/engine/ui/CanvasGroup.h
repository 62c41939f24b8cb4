#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Fades or switches off everything on and under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off: buttons and the like still stop pointers, but do nothing.
    bool interactable = true;
    /// Off: pointers pass through.
    bool blocksRaycasts = true;
};

} // namespace gloomers
