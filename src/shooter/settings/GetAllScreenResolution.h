#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Fills the dropdown and the carousel on its object with the screen's resolutions, and selects the present one.
class GetAllScreenResolution : public Component {
public:
    void RegenrateList();
    void OnStart() override { RegenrateList(); }
};

} // namespace gloomers::Ferrox
