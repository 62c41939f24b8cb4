/*
 * Shows the chosen option in the caption and, while open, a scrolling list of buttons built anew
 * by each Open. The list hangs under the root canvas instead of this object, so Close has to
 * remove it. A row's click closes the list and then sets the value, which raises the event only if
 * the index changed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float RowTextMargin = 12;

SceneObject& AddChild(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& child = parent.CreateChild(std::move(name));
    RectTransform::Of(child).SetPlacement(place);
    return child;
}

Button& MakeButton(SceneObject& object, Color color, const ShapeStyle& shape) {
    Image& face = object.AddComponent<Image>();
    face.color = color;
    face.shape = shape;
    face.raycastTarget = true;
    return object.AddComponent<Button>();
}

} // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before)
        onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the index becomes 0, which is why the caption checks for an empty list
    // before it reads one.
    value = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (caption)
        caption->text = options.empty() ? std::string() : options[value];
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Above(GetObject());
    if (list || options.empty() || !canvas)
        return;

    // The list lies on a canvas of its own, which covers the screen so that a tap anywhere else closes it.
    list = AddChild(canvas->Root().GetObject(), "Dropdown List", Placement::Fill());
    // One above the nearest canvas's order, so the list is drawn later and is asked first for
    // pointers.
    list->AddComponent<Canvas>().sortingOrder = canvas->sortingOrder + 1;
    // The clear face is still a raycast target, so it catches the taps that miss the rows.
    MakeButton(*list, Colors::Clear, {}).onClick.Add(this, &Dropdown::Close);

    const float scale = canvas->ScaleFactor();
    const Rect control = RectTransform::Of(GetObject()).ScreenRect();
    // Five options on a control 40 pixels high give 200, but never more than the screen's height;
    // the rest is reached by scrolling.
    const float height = std::min(control.Height() * static_cast<float>(options.size()), Screen::Size().y);
    // The list ends at the control's lower edge. Where there is too little room below, it stops at
    // the screen's bottom and reaches up over the control.
    const Vec2 corner{control.min.x, std::max(control.min.y - height, 0.0f)};
    SceneObject& viewport = AddChild(
        *list, "Viewport", Placement::At(Anchor::BottomLeft, corner / scale, Vec2(control.Width(), height) / scale));
    viewport.AddComponent<RectMask>();

    // ScreenRect is in pixels while placements are in canvas units, hence the division by the
    // scale.
    const Vec2 rowSize = control.Size() / scale;
    SceneObject& rows = AddChild(viewport, "Rows", Placement::At(Anchor::Top, {}, rowSize));
    rows.AddComponent<VerticalLayoutGroup>().fitHeight = true;
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        AddRow(rows, index, rowSize);
    ScrollView& view = viewport.AddComponent<ScrollView>();
    view.vertical = true;
    view.content = RectTransform::Of(rows);
}

void Dropdown::AddRow(SceneObject& parent, int index, Vec2 size) {
    SceneObject& row = AddChild(parent, options[index], Placement::Centered({}, size));
    MakeButton(row, index == value ? chosenRowColor : rowColor, rowShape).onClick.Add(this, [this, index] {
        // Closing comes first, so listeners to onValueChanged find the list already closed.
        Close();
        SetValue(index);
    });
    Text& label = AddChild(row, "Label", Placement::Fill(RowTextMargin)).AddComponent<Text>();
    label.text = options[index];
    if (caption)
        label.style = caption->style;
}

void Dropdown::Close() {
    if (!list)
        return;
    list->SetActive(false);
    Destroy(*list);
    // Open does nothing while this is set, so clearing it allows the next list.
    list = nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        Open();
}

void Dropdown::OnUpdate() {
    Selectable::OnUpdate();
    // The options are public and may change at any time. If they shrink from five to three, a
    // value of 4 becomes 2 here, without an event.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not below this object and would otherwise stay on screen after the control is
    // gone.
    Close();
}

} // namespace gloomers
