#pragma once

#include "content/ui/Kit.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

/// The kit's lists and value controls.
namespace gloomers::Kit {

/// Lines its shown children up, centred.
HorizontalLayoutGroup& Row(Host parent, std::string name, const Placement& place, float spacing = 24);
VerticalLayoutGroup& Column(Host parent, std::string name, const Placement& place, float spacing = 24);

/// A clipped list. Add items to `layout`, which is on the view's content and grows with them.
template <class Layout>
struct List {
    ScrollView& view;
    Layout& layout;
};

List<HorizontalLayoutGroup> ScrollRow(Host parent, std::string name, const Placement& place, float spacing = 24);
List<VerticalLayoutGroup> ScrollColumn(Host parent, std::string name, const Placement& place, float spacing = 24);
/// Scrolls vertically, with as many columns as fit.
List<GridLayoutGroup> ScrollGrid(Host parent, std::string name, const Placement& place, Vec2 cellSize,
                                 float spacing = 24);
/// Adds a thin bar along the view's bottom or right edge.
Scrollbar& AddScrollbar(ScrollView& view);

/// An ON/OFF pill. About 220 x 110 suits it.
Toggle& Switch(Host parent, std::string name, const Placement& place);
/// From 0 to 1, with a round handle.
Slider& MakeSlider(Host parent, std::string name, const Placement& place);
Dropdown& MakeDropdown(Host parent, std::string name, const Placement& place, std::vector<std::string> options);

} // namespace gloomers::Kit
