#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gloomers {

class Image;

/// One of a row of tabs, which are siblings. At most one of them is selected.
class TabButton : public Component {
public:
    Ref<Image> face;
    Ref<SceneObject> page; ///< Optional: shown while the tab is selected.
    Color selectedColor;
    Color restingColor;

    /// Selects this tab and deselects the others.
    void Select();
    bool IsSelected() const { return selected; }

private:
    bool selected = false;
};

} // namespace gloomers
