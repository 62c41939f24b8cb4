#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Makes the canvas scaler on its object keep the reference width on screens narrower than 16:9.
class UICanvasScaler : public Component {
public:
    void OnCreate() override;
};

} // namespace gloomers
