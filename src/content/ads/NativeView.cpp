/*
 * Builds the native ad's card from blank pictures and texts and hands them to an
 * `AdNativeObject_UI` on the root, whose fields are the way to reach them. The parts on the card
 * are placed by `Span`, as shares of the view, and the ones that can be tapped pass through
 * `Tappable`. Pictures sit in cells made from a nested template.
 */
#include "ads/native/AdNativeObject_UI.h"
#include "content/ads/AdViewParts.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/RawImage.h"

namespace gloomers::AdViews {
namespace {

/// Fractions of the view: showing it clears every part's position and size, and leaves only the anchors.
Placement Span(float left, float bottom, float right, float top) {
    return {.anchorMin = {left, bottom}, .anchorMax = {right, top}};
}

// Gives a part both a raycast target and a collider, then returns it with its own type so that
// calls can be nested. The word `template` in the body is required because the object's type
// depends on `Part`.
template <class Part>
Part& Tappable(Part& part) {
    part.raycastTarget = true;
    part.GetObject().template AddComponent<BoxCollider2D>();
    return part;
}

RawImage& AddPicturePart(Kit::Host parent, std::string name, const Placement& place) {
    return Tappable(Kit::Node(parent, std::move(name), place).AddComponent<RawImage>());
}

Text& AddTextPart(SceneObject& view, std::string name, const Placement& place, float fontSize, Vec2 alignment) {
    Text& text = Kit::Paragraph(view, std::move(name), place, "", fontSize, Palette::Ink);
    text.style.alignment = alignment;
    return Tappable(text);
}

// The aspect ratio is held by the cell, and the picture simply fills it, so changing the ratio on
// the cell reshapes the picture.
void BuildCell(SceneObject& cell) {
    RectTransform::Of(cell);
    cell.AddComponent<AspectRatioFitter>();
    AddPicturePart(cell, "Picture", Placement::Fill());
}

void BuildNativeView(SceneObject& root) {
    RectTransform::Of(root);
    Image& panel = Kit::Panel(root, "Card", Placement::Fill(), Palette::Cream);
    panel.shape.cornerRadius = 24;
    panel.shape.lip = 6;

    auto& view = root.AddComponent<KEVO::Ad::Native::AdNativeObject_UI>();
    // Must be set before the first cell is instantiated from it two lines below. The view keeps
    // the template as well as that cell.
    view.cellTemplate = Template("Cell", BuildCell);
    // Covers 92% of the view's width and 41% of its height, from just above the body text to just
    // below the icon.
    SceneObject& cells = Kit::Node(root, "Pictures", Span(0.04f, 0.35f, 0.96f, 0.76f));
    view.adBGFitter = view.cellTemplate.Instantiate(&cells.GetTransform());
    view.adIcon = AddPicturePart(root, "Icon", Span(0.04f, 0.78f, 0.22f, 0.96f));
    view.adChoice = AddPicturePart(root, "AdChoices", Span(0.87f, 0.87f, 0.96f, 0.96f));
    view.headLine = AddTextPart(root, "Headline", Span(0.25f, 0.86f, 0.85f, 0.97f), 36, Anchor::Left);
    view.advertiser = AddTextPart(root, "Advertiser", Span(0.25f, 0.78f, 0.85f, 0.86f), 24, Anchor::Left);
    view.body = AddTextPart(root, "Body", Span(0.04f, 0.26f, 0.96f, 0.35f), 25, Anchor::Center);
    view.price = AddTextPart(root, "Price", Span(0.04f, 0.14f, 0.38f, 0.24f), 32, Anchor::Center);
    view.store = AddTextPart(root, "Store", Span(0.04f, 0.06f, 0.38f, 0.14f), 22, Anchor::Center);

    // Begins at 0.41, clear of the price and store texts, which end at 0.38. Its top at 0.255
    // stays just under the body text at 0.26.
    Image& slab = Kit::Panel(root, "Slab", Span(0.41f, 0.045f, 0.96f, 0.255f), Palette::Green);
    slab.shape.cornerRadius = 22;
    slab.shape.gloss = 0.26f;
    // The label fills the slab and is itself the tappable part, so a tap on the green around the
    // word counts too.
    view.callToAction = Tappable(Kit::Label(slab, "CallToAction", Placement::Fill(), "OPEN", 38));
}

} // namespace

void RegisterNativeView() {
    Templates::Register("AD/AdNative", BuildNativeView);
}

} // namespace gloomers::AdViews
