#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The HUD's place for a grenade count. It is for the scene to write it.
class ThowablesHUD : public Component {
public:
    Ref<Text> gernades;
};

} // namespace gloomers::Ferrox
