#pragma once

#include "content/ui/Kit.h"
#include "engine/ui/LayoutController.h"

namespace gloomers::AdViews {

/// The face of every banner and rectangle. Networks give it any size: when that is tall it stacks its parts, and when
/// it is flat it lines them up.
class AdCard final : public LayoutController {
public:
    /// Fills `box`. Without an `actionLabel` it has no button.
    static AdCard& Add(SceneObject& box, const std::string& actionLabel);

    void ApplyLayout() override;

    Ref<Image> panel;
    Ref<Text> description;
    Ref<Button> action;
    Ref<Image> creative;
    /// While it holds, the card is only a strip along the top of its box. It needs a button.
    std::function<bool()> isFolded;

private:
    void Stack(Vec2 size);
    void LineUp(Vec2 size);
    /// A narrow strip has room for the picture or for a text that can be read.
    void LineUpWithoutPicture(Vec2 size);
};

} // namespace gloomers::AdViews
