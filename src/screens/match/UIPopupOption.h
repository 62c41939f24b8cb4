#pragma once

#include "engine/scene/Transform.h"

namespace gloomers {

class Image;

/// The parts of one present popup.
class UIPopupOption : public Component {
public:
    /// The free choices, and the one for an advertisement.
    Ref<Transform> option1;
    Ref<Transform> option2;
    /// What is scaled in.
    Ref<Transform> content;
    /// The offer's picture and title.
    Ref<Image> image;
    Ref<class Text> Text;
};

} // namespace gloomers
