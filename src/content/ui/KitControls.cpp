/*
 * Assembles lists and value controls from the kit's boxes, labels and touch areas, then hands the
 * parts to the engine component that drives them. A list is a touch area holding a masked
 * viewport, which holds the content that the layout group sizes and the scroll view moves. In the
 * value controls the parts are assigned first and the starting value is set last, without
 * notifying, so that the looks agree with the value from the start.
 */
#include "content/ui/KitControls.h"

#include "engine/ui/RectMask.h"

namespace gloomers::Kit {
namespace {

constexpr float ListPadding = 20;
constexpr float ScrollbarThickness = 16;

template <class Layout>
Layout& AddLine(SceneObject& object, float spacing) {
    Layout& layout = object.AddComponent<Layout>();
    // Converts to whatever type the group's spacing has, so one function serves groups that space
    // along a line and those that space in two directions.
    layout.spacing = decltype(layout.spacing)(spacing);
    return layout;
}

template <class Layout>
List<Layout> MakeList(Host parent, std::string name, const Placement& place, float spacing, bool vertical) {
    // The root takes pointers itself, so a drag that begins in a gap between items still reaches
    // the list.
    SceneObject& root = TouchArea(parent, std::move(name), place);
    SceneObject& viewport = Node(root, "Viewport");
    viewport.AddComponent<RectMask>();
    // The content is stretched across the list and pinned at its start, the top or the left. As
    // items are added it therefore grows away from that edge, and the first item stays in place.
    SceneObject& content = Node(viewport, "Content",
                                vertical ? Placement{Anchor::TopLeft, Anchor::TopRight, Anchor::Top}
                                         : Placement{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left});
    Layout& layout = AddLine<Layout>(content, spacing);
    layout.padding = Vec2(ListPadding);
    // Only the scrolling direction fits the items; the other keeps the size that the stretched
    // anchors give.
    layout.fitHeight = vertical;
    layout.fitWidth = !vertical;

    ScrollView& view = root.AddComponent<ScrollView>();
    view.content = RectTransform::Of(content);
    view.vertical = vertical;
    return {view, layout};
}

Image& Knob(Host parent, const Placement& place) {
    Image& knob = Box(parent, "Knob", place, Palette::White, ShapeStyle::Round);
    knob.shape.outlineWidth = 5;
    knob.shape.lip = 6;
    return knob;
}

SceneObject& SwitchLook(Host pill, bool on) {
    // Leaves 12 units above and below inside the touch area: a switch 110 high shows a pill 86
    // high but can be pressed over its full height.
    Image& look = Box(pill, on ? "On" : "Off", Placement::Fill(0, 12, 0, 12), on ? Palette::Green : Palette::Well,
                      ShapeStyle::Round);
    look.shape.outlineWidth = 5;
    const float height = look.GetRect().Size().y;
    // The inset of one pill height keeps the word clear of the knob, which is as wide as the pill
    // is high and sits right for on, left for off.
    Label(look, "Label", on ? Placement::Fill(20, 0, height, 0) : Placement::Fill(height, 0, 20, 0), on ? "ON" : "OFF",
          height * 0.48f, on ? Palette::White : Palette::Mist);
    Knob(look, Placement::At(on ? Anchor::Right : Anchor::Left, {}, Vec2(height)));
    return look.GetObject();
}

} // namespace

HorizontalLayoutGroup& Row(Host parent, std::string name, const Placement& place, float spacing) {
    return AddLine<HorizontalLayoutGroup>(Node(parent, std::move(name), place), spacing);
}

VerticalLayoutGroup& Column(Host parent, std::string name, const Placement& place, float spacing) {
    return AddLine<VerticalLayoutGroup>(Node(parent, std::move(name), place), spacing);
}

List<HorizontalLayoutGroup> ScrollRow(Host parent, std::string name, const Placement& place, float spacing) {
    return MakeList<HorizontalLayoutGroup>(parent, std::move(name), place, spacing, false);
}

List<VerticalLayoutGroup> ScrollColumn(Host parent, std::string name, const Placement& place, float spacing) {
    return MakeList<VerticalLayoutGroup>(parent, std::move(name), place, spacing, true);
}

List<GridLayoutGroup> ScrollGrid(Host parent, std::string name, const Placement& place, Vec2 cellSize, float spacing) {
    const auto list = MakeList<GridLayoutGroup>(parent, std::move(name), place, spacing, true);
    // The list is const, but its members are references, so the layout behind them can still be
    // changed.
    list.layout.cellSize = cellSize;
    return list;
}

Scrollbar& AddScrollbar(ScrollView& view) {
    // The track is stretched along its edge, so the negative length shortens it by ListPadding at
    // each end: beside a view 600 high it is 560 long. It hangs on the view's root, outside the
    // viewport, so the mask does not clip it. The direction is read once, so set `vertical` before
    // calling this.
    const Placement place =
        view.vertical
            ? Placement{Anchor::BottomRight,
                        Anchor::TopRight,
                        Anchor::Right,
                        {},
                        {ScrollbarThickness, -2 * ListPadding}}
            : Placement{
                  Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {}, {-2 * ListPadding, ScrollbarThickness}};
    Image& track = Box(view, "Scrollbar", place, Palette::Ink.WithAlpha(0.6f), ShapeStyle::Round);
    track.raycastTarget = true;
    Scrollbar& bar = track.GetObject().AddComponent<Scrollbar>();
    bar.vertical = view.vertical;
    bar.handle = Box(track, "Handle", Placement::Fill(), Palette::Mist, ShapeStyle::Round).GetRect();
    view.scrollbar = bar;
    return bar;
}

Toggle& Switch(Host parent, std::string name, const Placement& place) {
    SceneObject& area = TouchArea(parent, std::move(name), place);
    Toggle& toggle = area.AddComponent<Toggle>();
    toggle.pressedScale = 0.94f;
    toggle.onLook = SwitchLook(area, true);
    toggle.offLook = SwitchLook(area, false);
    // Follows both looks, which fill the same rectangle, so that only the one for off is left
    // showing.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Slider& MakeSlider(Host parent, std::string name, const Placement& place) {
    SceneObject& area = TouchArea(parent, std::move(name), place);
    Slider& slider = area.AddComponent<Slider>();
    // Bar returns its inner pill, so the slider drives the fill and not the dark track around it.
    slider.fill = Bar(area, "Track", {Anchor::Left, Anchor::Right, Anchor::Center, {}, {0, 36}}, Palette::Blue);
    slider.handle = Knob(area, Placement::Around(Anchor::Left, {}, Vec2(72))).GetRect();
    slider.SetValueWithoutNotify(0);
    return slider;
}

Dropdown& MakeDropdown(Host parent, std::string name, const Placement& place, std::vector<std::string> options) {
    Image& face = Panel(parent, std::move(name), place, Palette::Card);
    face.shape.cornerRadius = 24;
    const float height = face.GetRect().Size().y;
    Icon(face, "down", Placement::At(Anchor::Right, {-20, 3}, Vec2(height * 0.5f)));

    Dropdown& dropdown = face.GetObject().AddComponent<Dropdown>();
    dropdown.pressedScale = 0.96f;
    // The right inset keeps long captions off the arrow. At 100 high the arrow is 50 across and 20
    // from the edge, so it takes 70 units, and the inset is 80.
    dropdown.caption = Label(face, "Label", Placement::Fill(24, 8, height * 0.5f + 30, 0), "", height * 0.4f);
    dropdown.options = std::move(options);
    dropdown.rowShape = {.cornerRadius = 18, .outlineWidth = 4, .outlineColor = Palette::Ink};
    dropdown.rowColor = Palette::Well;
    dropdown.chosenRowColor = Palette::Blue;
    // Set after the caption and the options, since the value picks one of the options to show.
    dropdown.SetValueWithoutNotify(0);
    return dropdown;
}

} // namespace gloomers::Kit
