#pragma once

#include "engine/scene/Component.h"

namespace gloomers::KEVO {

/// The bridge's hidden gestures, live only with `IsMediationDebugger`: hold three fingers down and tap five times.
/// With four held it opens the remote values; else the mediation network's debugging screen when the first two fingers
/// are close together, or AdMob's when they are far apart.
class DebugGestures : public Component {
public:
    void OnUpdate() override;

private:
    int devTapCount = 0;
};

} // namespace gloomers::KEVO
