#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace gloomers {
class Button;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox::UI {

/// One option at a time between two arrows, which wrap around.
class CarouselSelector : public Component {
public:
    Ref<Button> rightButton;
    Ref<Button> leftButton;
    Ref<Text> label;
    std::vector<std::string> options{"Option A"};
    /// While it lies outside the options, the label keeps its text.
    int value = 0;
    Event<int> onValueChanged;

    void GoRight();
    void GoLeft();
    void UpdateGraphics(int index);
    void AddOption(std::string option) { options.push_back(std::move(option)); }
    void AddOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }
    void ClearOptions() { options.clear(); }

    void OnStart() override;
    void OnUpdate() override { UpdateGraphics(value); }

private:
    void Choose(int index);
};

} // namespace gloomers::Ferrox::UI
