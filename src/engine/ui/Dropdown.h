#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ShapeStyle.h"

#include <string>
#include <vector>

namespace gloomers {

class Text;

/// A choice among options. A click opens their list over everything else, in rows of the control's own size.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    /// Shows the chosen option. The rows take its style.
    Ref<Text> caption;
    ShapeStyle rowShape;
    Color rowColor{0.2f, 0.2f, 0.3f, 1};
    Color chosenRowColor{0.2f, 0.5f, 0.9f, 1};
    Event<int> onValueChanged;

    int Value() const { return value; }
    /// Keeps the index within the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(list); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    void OnUpdate() override;
    void OnDisable() override;

private:
    void AddRow(SceneObject& parent, int index, Vec2 size);

    int value = 0;
    Ref<SceneObject> list;
};

} // namespace gloomers
