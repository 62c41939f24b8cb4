/*
 * Builds the crosshair and the ammunition display from Kit's UI pieces. Each builder fills the
 * root object that it is given and hands the pieces to the Ferrox component that it adds there;
 * nothing here updates them afterwards. The crosshair's builder serves twice: as a template, and
 * run directly for an item without a HUD.
 */
#include "content/weapons/WeaponHud.h"

#include "content/ui/Kit.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "shooter/hud/Crosshair.h"
#include "shooter/hud/WeaponHUD.h"

namespace gloomers {
namespace {

/// Under the match's HUD.
constexpr int SortingOrder = 5;
constexpr float PixelsPerSpray = 70;
constexpr Vec2 LineSize{28, 12}; ///< Along and across.
constexpr float LineGap = 28;

void AddMark(SceneObject& parent, const Placement& place) {
    Image& mark = Kit::Box(parent, "Mark", place, Palette::White, ShapeStyle::Round);
    mark.shape.outlineWidth = 3;
    mark.shape.outlineColor = Palette::Ink;
}

void BuildCrosshair(SceneObject& root) {
    RectTransform::Of(root);
    // The holder has no size, so its four sides meet in one point and LineGap alone keeps the
    // lines apart. Each line is anchored to a side, so the lines would move outwards if the holder
    // grew.
    SceneObject& holder = Kit::Node(root, "Lines", Placement::Centered({}, {}));
    for (const Vec2& side : {Anchor::Left, Anchor::Right, Anchor::Top, Anchor::Bottom}) {
        const Vec2 outwards = (side - Anchor::Center) * 2.0f;
        // Top and Bottom differ from the centre only in y, so their lines stand upright: {12, 28}
        // instead of {28, 12}.
        const Vec2 size = outwards.x == 0 ? Vec2{LineSize.y, LineSize.x} : LineSize;
        AddMark(holder, Placement::Around(side, outwards * LineGap, size));
    }
    SceneObject& dot = Kit::Node(root, "Dot");
    AddMark(dot, Placement::Centered({}, {13, 13}));

    auto& crosshair = root.AddComponent<Ferrox::Crosshair>();
    crosshair.deltaSizeMultipler = PixelsPerSpray;
    crosshair.holder = RectTransform::Of(holder);
    // A group each, so that the lines and the dot can fade separately.
    crosshair.lines = holder.AddComponent<CanvasGroup>();
    crosshair.dot = dot.AddComponent<CanvasGroup>();
}

/// A line of text below the crosshair that starts unseen.
Ferrox::TextObject AddAlert(SceneObject& root, std::string name, float y) {
    Text& label = Kit::Label(root, std::move(name), Placement::Centered({0, y}, {560, 50}), "", 38);
    auto& group = label.GetObject().AddComponent<CanvasGroup>();
    group.alpha = 0;
    return {label, group};
}

void BuildHud(SceneObject& root) {
    Kit::MakeScreen(root, SortingOrder);
    auto& hud = root.AddComponent<Ferrox::WeaponHUD>();
    hud._lowAmmoAlert = hud._noAmmoAlert = true;
    hud.noAmmo = Palette::Red;
    hud.ammoAlerts = AddAlert(root, "AmmoAlert", -130);
    hud.fireModeAlert = AddAlert(root, "FireModeAlert", -300).canvasGroup;

    const Image& plate =
        Kit::Box(root, "Rounds", Placement::At(Anchor::Bottom, {0, 20}, {300, 110}), Palette::Glass, 28);
    Kit::Icon(plate, "ammo", Placement::At(Anchor::Left, {14, 0}, {70, 70}));
    hud.WeaponName =
        Kit::Label(plate, "WeaponName", Placement::At(Anchor::Top, {36, -6}, {200, 32}), "", 26, Palette::Mist);
    // AmmoReserve is the large white number left of the slash, AmmoAmount the yellow one right of
    // it. Both are aligned towards the slash, so the gaps beside it do not change with the number
    // of digits.
    hud.AmmoReserve = Kit::Label(plate, "Magazine", Placement::At(Anchor::BottomLeft, {84, 8}, {100, 66}), "", 58,
                                 Palette::White, Anchor::Right);
    Kit::Label(plate, "Slash", Placement::At(Anchor::BottomLeft, {186, 10}, {26, 48}), "/", 36, Palette::Mist);
    hud.AmmoAmount = Kit::Label(plate, "Stock", Placement::At(Anchor::BottomLeft, {214, 10}, {76, 48}), "", 36,
                                Palette::Yellow, Anchor::Left);
}

} // namespace

void AddPlainCrosshair(SceneObject& item) {
    // The screen goes on a child, so that the item's own object is not turned into one.
    BuildCrosshair(Kit::MakeScreen(item.CreateChild("Hud"), SortingOrder).CreateChild("Crosshair"));
}

void RegisterWeaponHud() {
    Templates::Register("Weapons/Hud", BuildHud);
    Templates::Register("Weapons/Crosshair", BuildCrosshair);
}

} // namespace gloomers
