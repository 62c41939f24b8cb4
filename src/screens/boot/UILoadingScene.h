#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Image;
class Text;

/// The overlay of a scene switch. It counts up on game time, whatever the load does, and then hides itself.
class UILoadingScene : public Component {
public:
    Ref<Image> Fill;
    Ref<Text> Percentage; ///< Optional.

    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowProgress();
    Routine HideSoon();

    float percentage = 0;
};

} // namespace gloomers
