#pragma once

#include "content/ui/Palette.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

/// Builds screens in the game's one style. Each call adds a named child and returns its main component, which may be
/// adjusted, or be the parent of the next call. Lengths are for a 1920 x 1080 screen, y up; keep what is to be
/// touched at least `TouchSize` large. Scroll views, switches and the like are in KitControls.h.
///
///     const Kit::Popup popup = Kit::MakePopup(screen, "Quit", "LEAVE?", {900, 500});
///     Button& yes = Kit::TextButton(popup.card, "Yes", Placement::Centered({0, -80}, {400, 130}), "YES");
///     yes.onClick.Add(&menu, &Menu::Quit);
///
/// An `icon` is the name of a picture in assets/sprites/ui.
namespace gloomers::Kit {

inline constexpr float TouchSize = 110;

/// An object, given as itself or as any of its components.
struct Host {
    SceneObject& object;

    Host(SceneObject& object) : object(object) {}
    Host(const Component& component) : object(component.GetObject()) {}
};

Sprite IconSprite(std::string_view icon);

/// Makes `object` a screen canvas in which 1920 x 1080 always fits: wider screens add width, and squarer ones height.
SceneObject& MakeScreen(SceneObject& object, int sortingOrder = 0);
/// An empty rectangle.
SceneObject& Node(Host parent, std::string name, const Placement& place = Placement::Fill());
/// An empty rectangle that follows the screen's safe area. Its parent must fill the screen.
SceneObject& SafeArea(Host parent, std::string name = "SafeArea");
/// An unseen rectangle that takes pointers.
SceneObject& TouchArea(Host parent, std::string name, const Placement& place = Placement::Fill());
/// Hides the object, and returns it.
SceneObject& Hide(Host host);

/// Flat colour that takes no pointers.
Image& Box(Host parent, std::string name, const Placement& place, Color color, float cornerRadius = 0);
/// A gradient over the whole parent that stops pointers.
Image& Backdrop(Host parent, std::string name, Color color, Color bottomTint = Palette::White);
/// A thick, outlined, rounded slab that stops pointers.
Image& Panel(Host parent, std::string name, const Placement& place, Color color = Palette::Panel);
/// A dark rounded hollow.
Image& Well(Host parent, std::string name, const Placement& place, Color color = Palette::Well);
/// A rounded band around nothing: the mark of what is chosen.
Image& Frame(Host parent, std::string name, const Placement& place, Color color = Palette::Yellow);
/// "Selected": such a band, with a tick on its corner, `gap` outside the parent. It starts hidden.
SceneObject& SelectionMark(Host parent, float gap);
/// Undistorted, inside its rectangle.
Image& Picture(Host parent, std::string name, const Placement& place, Sprite sprite = {});
Image& Icon(Host parent, std::string_view icon, const Placement& place);
/// Slowly turning rays, to stand behind a prize.
Image& Rays(Host parent, const Placement& place, Color color = Palette::Yellow);

/// One line of bold, outlined type that shrinks to fit its rectangle.
Text& Label(Host parent, std::string name, const Placement& place, std::string text, float fontSize = 44,
            Color color = Palette::White, Vec2 alignment = Anchor::Center);
/// Wrapped, without an outline.
Text& Paragraph(Host parent, std::string name, const Placement& place, std::string text, float fontSize = 38,
                Color color = Palette::White);
/// A dark pill with an icon over its left end. Returns the pill's label, "Value".
Text& Counter(Host parent, std::string name, const Placement& place, std::string_view icon, std::string text,
              Color pill = Palette::Well);
/// The icon of the counter whose label this is.
Image& CounterIcon(const Text& value);
/// A pill with a filled pill inside. Returns the inner one, "Fill", full.
Image& Bar(Host parent, std::string name, const Placement& place, Color color = Palette::Green);

/// Makes any graphic a button with press feedback and the click sound.
Button& MakeButton(Graphic& face);
/// A glossy slab with nothing on it yet. Its Image is on the same object.
Button& BlankButton(Host parent, std::string name, const Placement& place, Color color = Palette::Blue);
/// With a child "Label" and, left of it when `icon` is given, a child "Icon". The type suits the button's height
/// unless `fontSize` is above zero.
Button& TextButton(Host parent, std::string name, const Placement& place, std::string text,
                   Color color = Palette::Green, std::string_view icon = {}, float fontSize = 0);
/// With a child "Icon" and, under it when `caption` is given, a child "Label".
Button& IconButton(Host parent, std::string name, const Placement& place, std::string_view icon,
                   Color color = Palette::Blue, std::string caption = {});
/// The small film mark on a top right corner, "AdBadge": this costs an advertisement.
Image& AdBadge(Host parent);

struct Popup {
    /// Dims the screen and stops pointers. Show and hide this.
    SceneObject& root;
    /// "content": centred, of the card's size. An ad slot moves it aside.
    SceneObject& content;
    /// The panel, which pops in when it is shown. Its upper 70 units lie under the title.
    SceneObject& card;
    Text& title;
};

/// A titled card over a dimmed screen. It starts hidden.
Popup MakePopup(Host parent, std::string name, std::string title, Vec2 size, Color titleColor = Palette::Orange);
/// "Close", on a card's top right corner. Bind it yourself.
Button& CloseButton(Host card);

// These run on real time, and start again whenever the object is shown.
/// Grows from small with a bounce.
void PopIn(Host host, float delay = 0);
/// Breathes, to draw the eye.
void Pulse(Host host, float amount = 0.06f);
/// A tapping hand whose fingertip is `offset` from the parent's centre. It takes no pointers.
SceneObject& PointingHand(Host parent, std::string name, Vec2 offset = {});

} // namespace gloomers::Kit
