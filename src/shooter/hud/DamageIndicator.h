#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class CanvasGroup;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The flash of being hit: it fades the canvas group on its object.
class DamageIndicator : public Component {
public:
    float alpha = 0.4f;
    float fadeSpeed = 2;

    void Show() const { Show(alpha); }
    void Show(float opacity) const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<CanvasGroup> screenEffects;
};

} // namespace gloomers::Ferrox
