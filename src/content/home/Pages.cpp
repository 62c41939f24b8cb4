/*
 * Supplies the shared building blocks of the home pages: the page frame with its header, tabs,
 * buttons that open and close panels, the main button and the map briefing. Pages are panels that
 * are switched on and off, so moving between them means hiding one and showing another. The sizes
 * here depend on one another, notably those of the main button and the briefing beside it. LookOf
 * is the one table from which names, goals, icons and colours of game modes are taken.
 */
#include "content/home/Pages.h"

#include "content/home/Scenery.h"
#include "content/home/Touches.h"
#include "content/ui/KitControls.h"
#include "match/data/DataManager.h"
#include "screens/home/TabButton.h"

#include <array>

namespace gloomers::Pages {
namespace {

constexpr Vec2 MainButtonSize{440, 170};

} // namespace

Page MakePage(Kit::Host parent, std::string name, std::string title) {
    SceneObject& root = Kit::Hide(Scenery::Wallpaper(parent, std::move(name)));
    // The shade belongs to the root, so it reaches the screen's edges, while the header's contents
    // stay inside the safe area.
    Kit::Box(root, "Shade", {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {}, {0, HeaderHeight}}, Palette::Glass);
    SceneObject& safe = Kit::SafeArea(root);
    SceneObject& header =
        Kit::Node(safe, "Header", {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {}, {0, HeaderHeight}});
    Button& back = Kit::IconButton(header, "Back", Placement::At(Anchor::Left, {Margin, 0}, {130, 116}), "back");
    Kit::Label(header, "Title", Placement::At(Anchor::Left, {196, 4}, {700, 100}), std::move(title), 76, Palette::White,
               Anchor::Left);
    // The order must follow the members of Page: root, header, body, back. The back button has no
    // listener yet, so the caller has to connect it.
    return {root, header, Kit::Node(safe, "Body", Placement::Fill(0, 0, 0, HeaderHeight)), back};
}

SceneObject& TabRow(const Page& page) {
    // Three tabs of 340 with two gaps of 18 take 1056 of the 1060. A fourth would not fit.
    return Kit::Row(page.header, "Tabs", Placement::Centered({30, 0}, {1060, 116}), 18).GetObject();
}

// The tab's page is not set here. The caller must assign it once the content exists.
TabButton& AddTab(Kit::Host row, std::string name, std::string text, std::string_view icon,
                  std::function<void()> onClick) {
    Button& button = Kit::TextButton(row, std::move(name), Placement::Centered({}, {340, 116}), std::move(text),
                                     Palette::Card, icon, 36);
    button.onClick.Add(&button, std::move(onClick));
    auto& tab = button.GetObject().AddComponent<TabButton>();
    tab.face = button.GetComponent<Image>();
    tab.restingColor = Palette::Card;
    tab.selectedColor = Palette::Orange;
    return tab;
}

void OpenOnClick(Button& button, SceneObject& panel) {
    button.onClick.Add(&panel, [&panel] { panel.SetActive(true); });
}

void CloseOnClick(Button& button, SceneObject& panel) {
    button.onClick.Add(&panel, [&panel] { panel.SetActive(false); });
}

void GoOnClick(Button& button, SceneObject& from, SceneObject& to) {
    CloseOnClick(button, from);
    OpenOnClick(button, to);
}

Button& MainButton(Kit::Host parent, std::string name, std::string text) {
    // Around places the button's middle, so half its size is added to the margin. That gives
    // (-256, 121) and leaves 36 free at the right and at the bottom.
    const Vec2 middle = Vec2(-1, 1) * (MainButtonSize / 2.0f + Margin);
    Button& button =
        Kit::TextButton(parent, std::move(name), Placement::Around(Anchor::BottomRight, middle, MainButtonSize),
                        std::move(text), Palette::Green, "play");
    Kit::Pulse(button, 0.03f);
    return button;
}

// Entries are found by the numeric value of GameMod, so their order must match the enum. A value
// beyond the table makes at() throw std::out_of_range. The table is static, so the returned
// reference stays valid.
const ModeLook& LookOf(GameMod mode) {
    static constexpr std::array<ModeLook, 6> Looks{{
        {"NORMAL", "Humans against gloomers. Wipe out the other side in time!", "gun", Palette::Blue},
        {"DEATHMATCH", "They keep coming back. Pop as many as you can in time!", "skull", Palette::Red},
        {"MAZE", "No gun, many dead ends. Find the way out in time!", "flag", Palette::Green},
        {"SURVIVAL", "Five waves of monsters. Grab your bazooka and hold on!", "bazooka", Palette::Orange},
        {"JUMPSCARE", "One touch is the end. Do your tasks and escape!", "eye", Palette::Purple},
        {"INFINITE MAZE", "The gloomers never stop coming. Last as long as you can!", "jetpack", Color::Hex(0xf76bb8)},
    }};
    return Looks.at(static_cast<std::size_t>(mode));
}

SceneObject& Briefing(Kit::Host body) {
    // Three margins are the one at the left, the gap before the button and the one at the right:
    // 440 + 108 = 548.
    const float reserved = MainButtonSize.x + 3 * Margin;
    const Placement place{
        Anchor::BottomLeft, Anchor::BottomRight, Anchor::BottomLeft, Vec2(Margin), {-reserved, MainButtonSize.y}};
    SceneObject& panel = Kit::Well(body, "Briefing", place, Palette::Glass).GetObject();
    Image& icon = Kit::Icon(panel, "gun", Placement::At(Anchor::Left, {26, 0}, Vec2(120)));
    // The 300 kept free at the right holds the side notes of the map page, which are 270 wide and
    // stand 16 from the edge.
    Text& title = Kit::Label(panel, "Title", Placement::Fill(170, 84, 300, 14), "", 54, Palette::Yellow, Anchor::Left);
    Text& goal = Kit::Paragraph(panel, "Goal", Placement::Fill(170, 10, 300, 88), "", 35);
    goal.style.alignment = Anchor::Left;
    panel.AddComponent<Mirror>([&icon, &title, &goal] {
        // Without a selected map the strip keeps what it showed. The title comes from the map, but
        // the icon and goal come from the mode the player has selected.
        if (const MapData* map = DataManager::Instance()->SelectedMap()) {
            const ModeLook& look = LookOf(DataManager::Instance()->playerData.PlayerModSelected);
            icon.sprite = Kit::IconSprite(look.icon);
            title.text = map->MapText;
            goal.text = look.goal;
        }
    });
    return panel;
}

} // namespace gloomers::Pages
