#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace gloomers {

/// One of the two sides in the chooser. It is framed while it is the player's team.
class SideElement : public Component {
public:
    std::string Team; ///< "Human" or "Monster".
    Ref<SceneObject> SelectedBorder;

    void OnSelectTeam();
    /// Chooses this side if it is the human one, which is the default.
    void FirstSelected();

    void OnLateUpdate() override;
};

} // namespace gloomers
