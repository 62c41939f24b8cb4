#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Image;

/// The loading scene's component: fills the bar in timed stages, starts the ad facade, loads the home scene behind
/// the bar and then unloads both boot scenes.
class Loading : public Component {
public:
    Ref<Image> loadingBar;

    void OnStart() override;

private:
    void RunLoading();
    Routine IERunLoading();
};

} // namespace gloomers
