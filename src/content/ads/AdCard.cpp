/*
 * Builds an ad's card and arranges its text, picture and optional button to suit the box. Add
 * creates the parts with provisional placements; ApplyLayout then sizes the panel, measures it and
 * hands that size to one of three arrangements, which overwrite them. The insets given to Fill run
 * left, bottom, right, top.
 */
#include "content/ads/AdCard.h"

#include "content/ads/AdViewParts.h"

#include <algorithm>

namespace gloomers::AdViews {
namespace {

constexpr float Margin = 14;
constexpr float FlatAspect = 1.8f;
constexpr float CreativeAspect = 1.92f;
constexpr float FoldedHeight = 150;
constexpr float NarrowestStripWithPicture = 700;
constexpr Vec2 BadgeSize{112, 32};
constexpr float BadgeInset = 8;
constexpr float ActionHeight = Kit::TouchSize;

void Put(Kit::Host part, const Placement& place) {
    RectTransform::Of(part.object).SetPlacement(place);
}

} // namespace

AdCard& AdCard::Add(SceneObject& box, const std::string& actionLabel) {
    auto& card = box.AddComponent<AdCard>();
    Image& panel = Kit::Panel(box, "Card", Placement::Fill(), Palette::Cream);
    panel.shape.cornerRadius = 24;
    panel.shape.lip = 6;
    card.panel = panel;
    card.description = Kit::Paragraph(panel, "Description", {}, "", 28, Palette::Ink);
    card.description->style.lineSpacing = 1.1f;
    card.description->style.wrap = false;
    if (!actionLabel.empty())
        card.action = Kit::TextButton(panel, "Action", Placement::Centered({}, {300, 90}), actionLabel, Palette::Blue);
    card.creative = AddCreative(panel, {});
    AddTestBadge(panel, Placement::At(Anchor::TopLeft, {BadgeInset, -BadgeInset}, BadgeSize));
    return card;
}

void AdCard::ApplyLayout() {
    const float spare = std::max(RectTransform::Of(GetObject()).Size().y - FoldedHeight, 0.0f);
    const bool folded = isFolded && isFolded();
    // Folding lifts the bottom edge: in a box 400 high, spare is 250 and a strip of 150 stays at
    // the top. The size is read only after this, so the choice below goes by the strip and not by
    // the box.
    Put(*panel, Placement::Fill(0, folded ? spare : 0, 0, 0));
    const Vec2 size = panel->GetRect().Size();
    const bool cramped = folded && size.x < NarrowestStripWithPicture;
    // Set at each layout, so the picture comes back once the card unfolds or the strip is wide
    // enough.
    creative->SetEnabled(!cramped);
    if (cramped)
        LineUpWithoutPicture(size);
    else if (size.x < size.y * FlatAspect)
        Stack(size);
    else
        LineUp(size);
}

void AdCard::LineUpWithoutPicture(Vec2 size) {
    constexpr Vec2 ActionSize{Kit::TouchSize, ActionHeight};
    Put(*action, Placement::At(Anchor::Right, {-Margin, 2}, {ActionSize.x, std::min(size.y, ActionSize.y)}));
    // The top inset of 8 + 32 = 40 keeps the text below the test badge.
    Put(*description, Placement::Fill(Margin, Margin, ActionSize.x + 2 * Margin, BadgeInset + BadgeSize.y));
}

// Works from the bottom up: the button, a text 76 high, then the picture in what is left. Without
// a button the text moves down to the margin.
void AdCard::Stack(Vec2 size) {
    constexpr float TextHeight = 76;
    const float textBottom = Margin + (action ? ActionHeight + 4 : 0);
    if (action)
        Put(*action, Placement::Fill(Margin, Margin, Margin, size.y - Margin - ActionHeight));
    Put(*description, Placement::Fill(Margin, textBottom, Margin, size.y - textBottom - TextHeight));
    Put(*creative, Placement::Fill(Margin, textBottom + TextHeight + 4, Margin, Margin));
}

void AdCard::LineUp(Vec2 size) {
    const float margin = std::min(Margin, size.y * 0.12f);
    const float height = size.y - 2 * margin;
    // In a 1000x150 panel the margin is 14 and the height 122, so the picture is min(234.24, 240)
    // = 234.24 wide; in a narrower panel of that height the share of the width becomes the limit.
    const float pictureWidth = std::min(height * CreativeAspect, size.x * (size.y > FoldedHeight ? 0.34f : 0.24f));
    const float actionWidth = action ? std::min(size.x * 0.27f, 190.0f) : 0;
    Put(*creative, Placement::At(Anchor::Left, {margin, 0}, {pictureWidth, height}));
    Put(*description, Placement::Fill(pictureWidth + 2 * margin, margin, actionWidth + 2 * margin, margin));
    if (action)
        Put(*action, Placement::At(Anchor::Right, {-margin, 2}, {actionWidth, std::min(height, ActionHeight)}));
}

} // namespace gloomers::AdViews
