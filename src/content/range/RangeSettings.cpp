// The settings pages of the range's pause menu.

#include "content/range/RangeParts.h"
#include "content/ui/Kit.h"
#include "content/ui/KitControls.h"
#include "engine/ui/CanvasGroup.h"
#include "shooter/hud/CarouselSelector.h"
#include "shooter/hud/Menu.h"
#include "shooter/hud/SliderToGlyphon.h"
#include "shooter/settings/DefaultSettingUIElementManager.h"
#include "shooter/settings/GetAllScreenResolution.h"
#include "shooter/settings/SettingApplier.h"
#include "shooter/settings/SettingsManager.h"

namespace gloomers::RangeParts {
namespace {

using namespace Ferrox;

constexpr float TabWidth = 330;
// The card leaves 1700 - 80 = 1620 in width, and the tabs with their gap take 370 of it, so a row
// of 1220 fits the remaining 1250. Five rows with four gaps of 14 are 646 high, close to the 670
// there are.
constexpr Vec2 RowSize{1220, 118};
constexpr Vec2 ControlSize{640, Kit::TouchSize};

// One row of a page. A slider range other than zero makes it a slider; otherwise it becomes a
// carousel.
struct Option {
    SettingTarget target;
    // Both the row's caption and the second half of the setting's path, so it has to be unique
    // within its page.
    std::string name;
    /// None for a slider, and for the resolutions, which come from the screen.
    std::vector<std::string> choices = {};
    Vec2 sliderRange{0};
};

// The name serves as tab caption, menu name and settings section alike.
struct Page {
    std::string name;
    std::vector<Option> options;
};

// The order of the choices matters: a carousel passes on the index, not the text. Choosing "Half"
// for the textures applies 1.
std::vector<Page> Pages() {
    using enum SettingTarget;
    return {{"Display",
             {{DisplayMode, "Display mode", {"Full screen", "Borderless", "Maximised", "Windowed"}},
              {DisplayResolution, "Resolution"},
              {FrameLimit, "Frame limit", {}, {30, 240}},
              {VerticalSync, "Vertical sync", {"Every second frame", "Every frame", "Off"}},
              {RenderScale, "Render scale", {}, {25, 150}}}},
            {"Picture",
             {{MSAA, "Anti-aliasing", {"8x", "4x", "2x", "Off"}},
              {TextureQuality, "Textures", {"Full", "Half", "Quarter", "Eighth"}},
              {TextureFiltering, "Texture filtering", {"Best", "On", "Off"}},
              {HDR, "HDR", {"On", "Off"}},
              {ColorGradingMode, "Colour grading", {"High range", "Low range", "Off"}}}},
            {"Effects",
             {{ShadowResolution, "Shadows", {"Ultra", "High", "Medium", "Low", "Lowest", "Off"}},
              {ShadowDistance, "Shadow distance", {"200 m", "150 m", "100 m", "50 m", "30 m"}},
              {ShadowCascade, "Shadow cascades", {"4", "3", "2", "1"}},
              {SoftShadow, "Soft shadows", {"On", "Off"}},
              {PostProcessing, "Post-processing", {"100%", "70%", "50%", "30%", "10%", "Off"}}}}};
}

/// A carousel keeps its label for a value beyond its choices, which always means the last of them.
void AddCarousel(SceneObject& control, const Option& option, SettingApplier& applier) {
    const Placement left = Placement::At(Anchor::Left, {}, Vec2(Kit::TouchSize));
    const Placement right = Placement::At(Anchor::Right, {}, Vec2(Kit::TouchSize));
    const Placement middle = Placement::Fill(Kit::TouchSize + 10, 0, Kit::TouchSize + 10, 0);
    auto& carousel = control.AddComponent<UI::CarouselSelector>();
    carousel.options = option.choices;
    carousel.leftButton = Kit::IconButton(control, "Previous", left, "left");
    carousel.rightButton = Kit::IconButton(control, "Next", right, "right");
    // The label starts with the last choice because a value beyond the list leaves it alone.
    // Anti-aliasing has the indices 0 to 3, so a value of 4 still reads "Off".
    carousel.label =
        Kit::Label(control, "Choice", middle, option.choices.empty() ? "" : option.choices.back(), 42, Palette::Yellow);
    carousel.onValueChanged.Add(&applier, [&applier](int index) { applier.Apply(index); });
}

void AddSlider(SceneObject& control, const Option& option, SettingApplier& applier) {
    Slider& slider = Kit::MakeSlider(control, "Slider", Placement::Fill(40, 0, 160, 0));
    // The limits are in place before the listener is added and before AddRow shows a default, so
    // that value is measured against the right range.
    slider.minValue = option.sliderRange.x;
    slider.maxValue = option.sliderRange.y;
    slider.wholeNumbers = true;
    slider.onValueChanged.Add(&applier, [&applier](float value) { applier.Apply(value); });
    slider.GetObject().AddComponent<UI::SliderToGlyphon>().targetText =
        Kit::Label(control, "Amount", Placement::At(Anchor::Right, {}, Vec2(Kit::TouchSize)), "", 42, Palette::Yellow);
}

// The applier comes first because the control's listener captures it by reference. The filler
// comes last, when the control it has to fill exists.
void AddRow(Kit::Host page, const std::string& section, const Option& option) {
    const Image& row = Kit::Well(page, option.name, Placement::Centered({}, RowSize));
    Kit::Label(row, "Name", Placement::Fill(36, 0, ControlSize.x, 0), option.name, 44, Palette::White, Anchor::Left);
    SceneObject& control = Kit::Node(row, "Control", Placement::At(Anchor::Right, {-6, 0}, ControlSize));
    auto& applier = control.AddComponent<SettingApplier>();
    // Gives "Display/Frame limit", for example. SectionOf builds the section from the same two
    // names, which keeps path and section in step.
    applier.path = section + "/" + option.name;
    if (option.sliderRange != Vec2(0))
        AddSlider(control, option, applier);
    else
        AddCarousel(control, option, applier);
    if (option.target == SettingTarget::DisplayResolution)
        control.AddComponent<GetAllScreenResolution>();
    auto& filler = control.AddComponent<DefaultSettingUIElementManager>();
    filler.target = option.target;
    filler.Show(DefaultSettingsPresetData{}); // Without a file it would show nothing.
}

Menu& AddPage(SceneObject& parent, const Page& page) {
    const auto& rows = Kit::Column(parent, page.name, Placement::Fill(TabWidth + 40, 0, 0, 0), 14);
    for (const Option& option : page.options)
        AddRow(rows, page.name, option);
    // The pages all lie in the same place, so they start out invisible and leave it to the
    // MenusManager to open one.
    rows.GetObject().AddComponent<CanvasGroup>().alpha = 0;
    auto& menu = rows.GetObject().AddComponent<Menu>();
    menu.Name = page.name;
    return menu;
}

// Pairs the option's name with the name of the preset's setter for its target, which is how a path
// leads to a setting.
SettingSection SectionOf(const Page& page) {
    SettingSection section{page.name, {}};
    for (const Option& option : page.options)
        section.options.push_back({option.name, std::string(DefaultSettingsPreset::SetterName(option.target))});
    return section;
}

} // namespace

void AddSettingsPages(SceneObject& parent) {
    // The manager shares this preset and receives it while it is still empty. The sections added
    // in the loop reach it through the shared pointer.
    const auto preset = std::make_shared<DefaultSettingsPreset>();
    SceneObject::Create("SettingsManager").AddComponent<SettingsManager>().settingsPreset = preset;

    const std::vector<Page> pages = Pages();
    auto& menus = parent.AddComponent<MenusManager>();
    // Needs at least one page, since front() of an empty list is undefined.
    menus.defaultMenu = pages.front().name;
    const auto& tabs = Kit::Column(parent, "Tabs", Placement::At(Anchor::Left, {}, {TabWidth, 640}));
    const Image& mark = Kit::Frame(parent, "ChosenTab", Placement::Fill(-8));
    for (const Page& page : pages) {
        // The section goes in before the page is built, so it is already there should showing a
        // default call the applier.
        preset->sections.push_back(SectionOf(page));
        menus.menus.emplace_back(AddPage(parent, page));
        Button& tab = Kit::TextButton(tabs, page.name + "Tab", Placement::Centered({}, {TabWidth, 130}), page.name,
                                      Palette::Purple);
        // Moves the one frame from tab to tab. Both captured references name components in the
        // scene, not locals of this loop, so they stay usable after the function returns.
        const auto markTab = [&mark, &tab] {
            mark.GetTransform().SetParent(&tab.GetTransform(), Keep::LocalPose);
            // The placement is set again under the new parent, so that the frame reaches 8 beyond
            // this tab on each side.
            mark.GetRect().SetPlacement(Placement::Fill(-8));
        };
        // The name is copied into the listener because the list of pages is gone once this
        // function returns.
        tab.onClick.Add(&menus, [&menus, name = page.name] { menus.Open(name); });
        tab.onClick.Add(&menus, markTab);
        // No click has happened yet, so the first tab is marked by hand.
        if (page.name == menus.defaultMenu)
            markTab();
    }
}

} // namespace gloomers::RangeParts
