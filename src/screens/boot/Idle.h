#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// The boot scene's component: starts the ad library, picks the quality level and adds the loading scene.
class Idle : public Component {
public:
    /// The first two of those steps.
    static void PrepareDevice();

    void OnStart() override;

private:
    static void LoadLoading();
};

} // namespace gloomers
