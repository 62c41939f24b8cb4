/*
 * Builds one screen holding the kit's controls and works it through simulated touch, as a player
 * would. The sampler puts a popup with rows of controls and a scrolling list on the screen; the
 * test then finds them by the names given there. Renaming or resizing a control in the sampler
 * therefore affects the test's steps.
 */
#include "content/boot/DataContent.h"
#include "content/ui/KitControls.h"
#include "engine/scene/Template.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using UiKit = WorldFixture;

/// One of everything.
void BuildSampler() {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("Screen"));
    Kit::Backdrop(screen, "Sky", Palette::Blue, Palette::Purple);
    const Kit::Popup popup = Kit::MakePopup(screen, "Sampler", "SAMPLER", {1600, 880});
    popup.root.SetActive(true);
    // Captures the root itself, since the popup variable is gone by the time the button is tapped.
    Kit::CloseButton(popup.card).onClick.Add([&root = popup.root] { root.SetActive(false); });

    auto& buttons = Kit::Row(popup.card, "Buttons", Placement::At(Anchor::Top, {0, -90}, {1500, 150}));
    Kit::TextButton(buttons, "Play", Placement::Centered({}, {400, 130}), "PLAY", Palette::Green, "play");
    Kit::AdBadge(
        Kit::IconButton(buttons, "Shop", Placement::Centered({}, {150, 150}), "shop", Palette::Orange, "SHOP"));
    Kit::Counter(buttons, "Gold", Placement::Centered({}, {300, 76}), "coin", "12,500");
    Kit::Switch(buttons, "Switch", Placement::Centered({}, {220, 110}));
    Kit::Bar(buttons, "Bar", Placement::Centered({}, {300, 44})).fillAmount = 0.6f;

    auto& values = Kit::Row(popup.card, "Values", Placement::At(Anchor::Top, {0, -260}, {1500, 150}), 60);
    Kit::MakeSlider(values, "Slider", Placement::Centered({}, {400, 110}));
    Kit::MakeDropdown(values, "Quality", Placement::Centered({}, {400, 110}), {"Low", "High"});
    Kit::Paragraph(values, "Story", Placement::Centered({}, {500, 150}),
                   "The <color=yellow>quick</color> gloomer jumps over the lazy dog.");

    const auto list = Kit::ScrollRow(popup.card, "List", Placement::At(Anchor::Bottom, {0, 40}, {1500, 380}));
    Kit::AddScrollbar(list.view);
    for (int id = 0; id < 8; ++id) {
        Button& card =
            Kit::BlankButton(list.layout, std::to_string(id), Placement::Centered({}, {280, 320}), Palette::Card);
        Kit::Picture(card, "Face", Placement::Fill(30), Sprite("sprites/gloomers/" + std::to_string(id)));
    }
    // Children are picked by position, so this has to come after the loop that adds the cards.
    Kit::Frame(list.layout.GetTransform().GetChild(1), "Chosen", Placement::Fill(-8));
    Kit::PointingHand(list.layout.GetTransform().GetChild(2), "Hand");
}

TEST_F(UiKit, EveryControlWorksByTouch) {
    PlaceDataManager();
    PlaceAudioManager();
    BuildWhole(BuildSampler);
    UiDriver ui;
    ui.Wait(0.4f);

    ui.Tap("Switch");
    EXPECT_EQ(ui.TextOf("Switch"), "ON");
    // A tap lands on the middle of the control, hence the value of one half.
    ui.Tap("Slider");
    EXPECT_NEAR(ui.Find("Slider").GetComponent<Slider>()->Value(), 0.5f, 0.01f);
    ui.Tap("Quality");
    ui.Screenshot("kit");
    // The option can be tapped only after the tap on "Quality" has opened the list.
    ui.Tap("High");
    EXPECT_EQ(ui.TextOf("Quality"), "High");

    // Eight cards of 280 need at least 2240 units in a view 1500 wide, so the last one starts out
    // of reach. After the drag the test waits for it instead of expecting it at once.
    EXPECT_FALSE(ui.CanTap("List/7"));
    ui.Drag("List/3", {-700, 0});
    ui.WaitFor("List/7");
    ui.Tap("Sampler/Close");
    EXPECT_FALSE(ui.IsShown("Sampler"));
}

} // namespace
} // namespace gloomers
