/*
 * Both arrows pass a wrapped index to one step that stores it, tells the listeners and then writes
 * the label.
 */
#include "shooter/hud/CarouselSelector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gloomers::Ferrox::UI {

void CarouselSelector::GoRight() {
    Choose(value < std::ssize(options) - 1 ? value + 1 : 0);
}

void CarouselSelector::GoLeft() {
    // With three options, 0 goes to 2; with none, the value becomes -1.
    Choose(value > 0 ? value - 1 : static_cast<int>(options.size()) - 1);
}

void CarouselSelector::UpdateGraphics(int index) {
    if (label && index >= 0 && index < std::ssize(options))
        label->text = options[index];
}

void CarouselSelector::OnStart() {
    UpdateGraphics(value);
    if (rightButton)
        rightButton->onClick.Add(this, &CarouselSelector::GoRight);
    if (leftButton)
        leftButton->onClick.Add(this, &CarouselSelector::GoLeft);
}

void CarouselSelector::Choose(int index) {
    value = index;
    // Listeners run first, so the label shows the value that they leave behind.
    onValueChanged.Raise(value);
    UpdateGraphics(value);
}

} // namespace gloomers::Ferrox::UI
