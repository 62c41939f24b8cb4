#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Makes the Button on its object ask for an interstitial.
class InterButton : public Component {
public:
    void OnStart() override;
    void OnClick();
};

} // namespace gloomers
