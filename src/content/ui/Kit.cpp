/*
 * Builds styled interface objects by layering small builders. Node creates and places a child, Box
 * puts a flat image on it, and panels, bars, pictures and buttons are boxes with further settings;
 * Label and Paragraph share PlainText in the same way. A later setting replaces that of the
 * builder beneath, so the order inside a function matters. Several builders read their rectangle's
 * size as they run and fix lips, icons and type from it once, so a control resized afterwards
 * keeps its first measurements.
 */
#include "content/ui/Kit.h"

#include "content/ui/Flourish.h"
#include "engine/ui/Canvas.h"
#include "screens/tools/ButtonSound.h"
#include "screens/tools/UISafeArea.h"

#include <algorithm>

namespace gloomers::Kit {
namespace {

constexpr float OutlineWidth = 5;
constexpr float PressedScale = 0.92f;
// In degrees a second, so a full turn takes about 26 seconds.
constexpr float RaysSpeed = -14;
constexpr Color SlabShade{0.88f, 0.86f, 0.92f, 1};

Vec2 SizeOf(Host host) {
    return RectTransform::Of(host.object).Size();
}

// The lip is 7.5% of the height, held between 5 and 12 units: a button 130 high gets 9.75, one 60
// high gets 5, and a card 500 high gets 12.
float LipOf(Vec2 size) {
    return std::clamp(size.y * 0.075f, 5.0f, 12.0f);
}

Text& PlainText(Host parent, std::string name, const Placement& place, std::string text, float fontSize, Color color) {
    Text& label = Node(parent, std::move(name), place).AddComponent<Text>();
    label.text = std::move(text);
    label.color = color;
    label.style.fontSize = fontSize;
    label.style.shrinkToFit = true;
    // Only the colour is set here. Label adds a width to it, and Paragraph leaves it without one.
    label.style.outlineColor = Palette::Ink;
    return label;
}

} // namespace

Sprite IconSprite(std::string_view icon) {
    return Sprite("sprites/ui/" + std::string(icon));
}

SceneObject& MakeScreen(SceneObject& object, int sortingOrder) {
    object.AddComponent<CanvasScaler>().expand = true;
    Canvas& canvas = object.AddComponent<Canvas>();
    // Native advertisements count taps only under a camera's canvas.
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.sortingOrder = sortingOrder;
    // Fitted before any child is added, because builders such as Panel read their size while they
    // run, and a stretched place takes its size from the parent.
    canvas.FitToScreen();
    return object;
}

SceneObject& Node(Host parent, std::string name, const Placement& place) {
    SceneObject& child = parent.object.CreateChild(std::move(name));
    RectTransform::Of(child).SetPlacement(place);
    return child;
}

SceneObject& SafeArea(Host parent, std::string name) {
    SceneObject& area = Node(parent, std::move(name));
    area.AddComponent<UISafeArea>();
    return area;
}

SceneObject& TouchArea(Host parent, std::string name, const Placement& place) {
    // A bare Node has no graphic to be hit, so a clear image stands in the rectangle to receive
    // pointers.
    Image& area = Box(parent, std::move(name), place, Colors::Clear);
    area.raycastTarget = true;
    return area.GetObject();
}

SceneObject& Hide(Host host) {
    host.object.SetActive(false);
    return host.object;
}

Image& Box(Host parent, std::string name, const Placement& place, Color color, float cornerRadius) {
    Image& image = Node(parent, std::move(name), place).AddComponent<Image>();
    image.color = color;
    image.shape.cornerRadius = cornerRadius;
    image.shape.outlineColor = Palette::Ink;
    return image;
}

Image& Backdrop(Host parent, std::string name, Color color, Color bottomTint) {
    Image& image = Box(parent, std::move(name), Placement::Fill(), color);
    image.shape.bottomTint = bottomTint;
    image.raycastTarget = true;
    return image;
}

Image& Panel(Host parent, std::string name, const Placement& place, Color color) {
    Image& image = Box(parent, std::move(name), place, color, 36);
    image.shape.outlineWidth = OutlineWidth + 1;
    image.shape.bottomTint = SlabShade;
    // Box has already placed the image, so this is the size its placement gives. LipOf must not be
    // asked before that.
    image.shape.lip = LipOf(SizeOf(image));
    image.raycastTarget = true;
    return image;
}

Image& Well(Host parent, std::string name, const Placement& place, Color color) {
    return Box(parent, std::move(name), place, color, 26);
}

Image& Frame(Host parent, std::string name, const Placement& place, Color color) {
    Image& image = Box(parent, std::move(name), place, color, 40);
    image.shape.ringWidth = 10;
    return image;
}

SceneObject& SelectionMark(Host parent, float gap) {
    // The negative inset pushes the band `gap` units beyond each edge of the parent. The disc
    // below is a child of the band, so showing or hiding the mark takes both along.
    SceneObject& mark = Hide(Frame(parent, "Selected", Placement::Fill(-gap)));
    Image& disc =
        Box(mark, "Disc", Placement::Around(Anchor::TopRight, {-24, -24}, Vec2(84)), Palette::Green, ShapeStyle::Round);
    disc.shape.outlineWidth = OutlineWidth;
    Icon(disc, "check", Placement::Fill(13));
    return mark;
}

Image& Picture(Host parent, std::string name, const Placement& place, Sprite sprite) {
    Image& image = Box(parent, std::move(name), place, Palette::White);
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    return image;
}

Image& Icon(Host parent, std::string_view icon, const Placement& place) {
    return Picture(parent, "Icon", place, IconSprite(icon));
}

Image& Rays(Host parent, const Placement& place, Color color) {
    Image& image = Picture(parent, "Rays", place, IconSprite("rays"));
    // Picture leaves the image white, so the tint has to follow it.
    image.color = color;
    image.GetObject().AddComponent<Flourish>(Flourish::Kind::Spin, RaysSpeed);
    return image;
}

Text& Label(Host parent, std::string name, const Placement& place, std::string text, float fontSize, Color color,
            Vec2 alignment) {
    Text& label = PlainText(parent, std::move(name), place, std::move(text), fontSize, color);
    label.style.alignment = alignment;
    // Large type takes the thinner setting: a title of 64 gets 0.09, a heading of 80 gets 0.07.
    label.style.outlineWidth = fontSize > 70 ? 0.07f : 0.09f;
    label.style.shadowDrop = 0.06f;
    return label;
}

Text& Paragraph(Host parent, std::string name, const Placement& place, std::string text, float fontSize, Color color) {
    Text& label = PlainText(parent, std::move(name), place, std::move(text), fontSize, color);
    label.style.wrap = true;
    label.style.lineSpacing = 1.25f;
    return label;
}

Text& Counter(Host parent, std::string name, const Placement& place, std::string_view icon, std::string text,
              Color pill) {
    Image& back = Box(parent, std::move(name), place, pill, ShapeStyle::Round);
    // A translucent pill, such as one in Palette::Glass, goes without an outline.
    back.shape.outlineWidth = pill.a < 1 ? 0 : OutlineWidth - 1;
    const float height = SizeOf(back).y;
    // All measures follow the pill's height. At 100 high the icon is 120 across and centred 42
    // from the left end, so it spans -18 to 102, and the value's rectangle starts at 108, just
    // clear of it.
    Icon(back, icon, Placement::Around(Anchor::Left, {height * 0.42f, 0}, Vec2(height * 1.2f)));
    return Label(back, "Value", Placement::Fill(height * 1.08f, 0, height * 0.35f, 0), std::move(text), height * 0.6f);
}

// Goes up from the label to the pill and down to the child named "Icon", so it holds only for a
// label made by Counter whose parent and icon name are unchanged. Nothing is checked on the way.
Image& CounterIcon(const Text& value) {
    return *value.GetTransform().Parent()->Find("Icon")->GetComponent<Image>();
}

Image& Bar(Host parent, std::string name, const Placement& place, Color color) {
    Image& back = Box(parent, std::move(name), place, Palette::Well, ShapeStyle::Round);
    back.shape.outlineWidth = OutlineWidth - 1;
    // Inset by OutlineWidth on each side, which keeps the pill's own outline in view around the
    // fill.
    Image& fill = Box(back, "Fill", Placement::Fill(OutlineWidth), color, ShapeStyle::Round);
    fill.shape.bottomTint = SlabShade;
    fill.shape.gloss = 0.3f;
    fill.fillMethod = FillMethod::Horizontal;
    return fill;
}

Button& MakeButton(Graphic& face) {
    // Box leaves graphics deaf to pointers, so a face made from one would never be pressed without
    // this.
    face.raycastTarget = true;
    Button& button = face.GetObject().AddComponent<Button>();
    button.pressedScale = PressedScale;
    face.GetObject().AddComponent<ButtonSound>();
    return button;
}

Button& BlankButton(Host parent, std::string name, const Placement& place, Color color) {
    Image& face = Panel(parent, std::move(name), place, color);
    // Replaces the radius of 36 and the thicker outline that Panel gave; its shading and lip stay.
    face.shape.cornerRadius = 28;
    face.shape.outlineWidth = OutlineWidth;
    face.shape.gloss = 0.26f;
    return MakeButton(face);
}

Button& TextButton(Host parent, std::string name, const Placement& place, std::string text, Color color,
                   std::string_view icon, float fontSize) {
    Button& button = BlankButton(parent, std::move(name), place, color);
    const float height = SizeOf(button).y;
    const float lip = LipOf(SizeOf(button));
    constexpr float margin = 22;
    const float iconSize = icon.empty() ? 0 : height * 0.66f;
    // Room for the margin, the icon and a gap of 12% of the icon. On a button 130 high the icon is
    // 85.8, so the words start at 118.1; without an icon they start at the margin, 22.
    const float left = margin + iconSize * 1.12f;
    Text& label = Label(button, "Label", Placement::Fill(left, lip + 3, margin, 0), std::move(text),
                        fontSize > 0 ? fontSize : height * 0.42f);
    if (!icon.empty()) {
        // The icon keeps to the words, so that the two stand in the middle together.
        const float spare = SizeOf(label).x - label.Layout().Size().x;
        // The words are centred, so half the spare width lies to their left, and the icon moves
        // right by that much. With 100 spare it starts at 72 instead of 22. The text is measured
        // once, here, so longer words set later do not move the icon.
        Icon(button, icon, Placement::At(Anchor::Left, {margin + spare / 2, lip / 2}, Vec2(iconSize)));
    }
    return button;
}

Button& IconButton(Host parent, std::string name, const Placement& place, std::string_view icon, Color color,
                   std::string caption) {
    Button& button = BlankButton(parent, std::move(name), place, color);
    const Vec2 size = SizeOf(button);
    const float side = std::min(size.x, size.y);
    const float lip = LipOf(size);
    // The caption takes 22% of the shorter side, and the icon shrinks and rises to make room. On a
    // 200 x 200 button the caption is 44 high and ends 64 above the bottom edge; the icon is about
    // 120 across, raised by 28, and starts at about 68.
    const float captionHeight = caption.empty() ? 0 : side * 0.22f;
    Icon(button, icon,
         Placement::Centered({0, (lip + captionHeight) / 2}, Vec2((side - captionHeight) * 0.7f + captionHeight / 4)));
    if (!caption.empty())
        Label(button, "Label", Placement::At(Anchor::Bottom, {0, lip + 8}, {size.x - 28, captionHeight}),
              std::move(caption), captionHeight * 0.78f);
    return button;
}

Image& AdBadge(Host parent) {
    return Picture(parent, "AdBadge", Placement::Around(Anchor::TopRight, {-14, -10}, Vec2(58)), IconSprite("ad"));
}

Popup MakePopup(Host parent, std::string name, std::string title, Vec2 size, Color titleColor) {
    SceneObject& root = Hide(Backdrop(parent, std::move(name), Palette::Dim));
    SceneObject& content = Node(root, "content", Placement::Centered({0, -40}, size));
    SceneObject& card = Panel(content, "Card", Placement::Fill()).GetObject();
    // Only the card is scaled, with the banner and whatever else is put on it. The backdrop dims
    // at once, and the content's own transform stays free for moving the popup aside.
    PopIn(card);

    // The banner leaves 240 units of the card's width free, up to a width of 680: a card 900 wide
    // gets 660, one 1000 wide gets 680. It is centred on the top edge, so half its height rises
    // above the card.
    const Vec2 bannerSize{std::min(size.x - 240, 680.0f), 116};
    Image& banner = Panel(card, "Banner", Placement::Around(Anchor::Top, {}, bannerSize), titleColor);
    banner.shape.gloss = 0.26f;
    return {root, content, card, Label(banner, "Title", Placement::Fill(48, 12, 48, 0), std::move(title), 64)};
}

Button& CloseButton(Host card) {
    Button& button = IconButton(card, "Close", Placement::Around(Anchor::TopRight, {-22, -22}, Vec2(TouchSize)),
                                "close", Palette::Red);
    // BlankButton keeps the Image on the button's own object, which is why this lookup finds it.
    button.GetComponent<Image>()->shape.cornerRadius = ShapeStyle::Round;
    return button;
}

// PopIn and Pulse both write the whole local scale every time they run, so an object should carry
// only one of them. To combine them, put one on a parent, as the two would otherwise overwrite
// each other.
void PopIn(Host host, float delay) {
    host.object.AddComponent<Flourish>(Flourish::Kind::PopIn, delay);
}

void Pulse(Host host, float amount) {
    host.object.AddComponent<Flourish>(Flourish::Kind::Pulse, amount);
}

SceneObject& PointingHand(Host parent, std::string name, Vec2 offset) {
    // Used as the picture's pivot, as shares of its width and height. The tilt and the pulse both
    // work around the pivot, so the fingertip stays on `offset` while the hand moves.
    constexpr Vec2 fingertip{0.4f, 0.95f};
    SceneObject& hand = Node(parent, std::move(name), Placement::Centered(offset, Vec2(130)));
    Image& ring = Box(hand, "Ring", Placement::Fill(), Palette::White.WithAlpha(0.85f), ShapeStyle::Round);
    ring.shape.ringWidth = 9;
    // Shrinks to half size and back, in step with the hand's smaller pulse below, since both start
    // when the hand is shown and run at the same rate.
    Pulse(ring, -0.5f);
    Image& picture = Icon(hand, "pointer", {Anchor::Center, Anchor::Center, fingertip, {}, Vec2(160)});
    picture.GetTransform().SetLocalEulerAngles({0, 0, 28});
    Pulse(picture, -0.16f);
    return hand;
}

} // namespace gloomers::Kit
