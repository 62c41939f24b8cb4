#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class MapElement;

/// Makes the card on its object a stand-in for another one, so that a map can be listed under a second tab.
class MapShortcut : public Component {
public:
    Ref<MapElement> original;

    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace gloomers
