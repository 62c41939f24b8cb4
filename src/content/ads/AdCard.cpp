#include "content/ads/AdCard.h"

#include "content/ads/AdViewParts.h"

#include <algorithm>

namespace gloomers::AdViews {
namespace {

constexpr float kMargin = 14;
constexpr float kFlatAspect = 1.8f;
constexpr float kCreativeAspect = 1.92f;
constexpr float kFoldedHeight = 150;
constexpr float kNarrowestStripWithPicture = 700;
constexpr Vec2 kBadgeSize{112, 32};
constexpr float kBadgeInset = 8;
constexpr float kActionHeight = Kit::TouchSize;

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
    AddTestBadge(panel, Placement::At(Anchor::TopLeft, {kBadgeInset, -kBadgeInset}, kBadgeSize));
    return card;
}

void AdCard::ApplyLayout() {
    const float spare = std::max(RectTransform::Of(GetObject()).Size().y - kFoldedHeight, 0.0f);
    const bool folded = isFolded && isFolded();
    Put(*panel, Placement::Fill(0, folded ? spare : 0, 0, 0));
    const Vec2 size = panel->GetRect().Size();
    const bool cramped = folded && size.x < kNarrowestStripWithPicture;
    creative->SetEnabled(!cramped);
    if (cramped)
        LineUpWithoutPicture(size);
    else if (size.x < size.y * kFlatAspect)
        Stack(size);
    else
        LineUp(size);
}

void AdCard::LineUpWithoutPicture(Vec2 size) {
    constexpr Vec2 kActionSize{Kit::TouchSize, kActionHeight};
    Put(*action, Placement::At(Anchor::Right, {-kMargin, 2}, {kActionSize.x, std::min(size.y, kActionSize.y)}));
    Put(*description, Placement::Fill(kMargin, kMargin, kActionSize.x + 2 * kMargin, kBadgeInset + kBadgeSize.y));
}

void AdCard::Stack(Vec2 size) {
    constexpr float kTextHeight = 76;
    const float textBottom = kMargin + (action ? kActionHeight + 4 : 0);
    if (action)
        Put(*action, Placement::Fill(kMargin, kMargin, kMargin, size.y - kMargin - kActionHeight));
    Put(*description, Placement::Fill(kMargin, textBottom, kMargin, size.y - textBottom - kTextHeight));
    Put(*creative, Placement::Fill(kMargin, textBottom + kTextHeight + 4, kMargin, kMargin));
}

void AdCard::LineUp(Vec2 size) {
    const float margin = std::min(kMargin, size.y * 0.12f);
    const float height = size.y - 2 * margin;
    const float pictureWidth = std::min(height * kCreativeAspect, size.x * (size.y > kFoldedHeight ? 0.34f : 0.24f));
    const float actionWidth = action ? std::min(size.x * 0.27f, 190.0f) : 0;
    Put(*creative, Placement::At(Anchor::Left, {margin, 0}, {pictureWidth, height}));
    Put(*description, Placement::Fill(pictureWidth + 2 * margin, margin, actionWidth + 2 * margin, margin));
    if (action)
        Put(*action, Placement::At(Anchor::Right, {-margin, 2}, {actionWidth, std::min(height, kActionHeight)}));
}

} // namespace gloomers::AdViews
