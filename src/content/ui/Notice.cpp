/*
 * Dresses a toast with a plate, an icon and words, and lists the places it may take. The toast's
 * root carries the placement and the plate fills it, so the plate changes shape with the place.
 * NoticeArrangement, on the plate, then sets the icon and the words anew from the plate's current
 * size.
 */
#include "content/ui/Notice.h"

#include "content/ui/Kit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Toast.h"

namespace gloomers::Kit {
namespace {

/// Sets the icon beside the words on a wide plate, and above them on a narrow one.
class NoticeArrangement final : public LayoutController {
public:
    NoticeArrangement(Image& icon, Text& label) : icon(icon), label(label) {}

    void ApplyLayout() override {
        // Hides the builder function of the same name inside this method.
        constexpr float Icon = 110;
        const Vec2 size = GetComponent<RectTransform>()->Size();
        // A plate 1300 x 150 counts as wide, one 350 x 330 as narrow. In the wide form the icon
        // ends at 138 and the words start at 160; in the narrow one it shrinks to 88 and ends 106
        // below the top, and the words start at 110.
        if (size.x >= 2 * size.y) {
            icon->GetRect().SetPlacement(Placement::At(Anchor::Left, {28, 4}, Vec2(Icon)));
            label->GetRect().SetPlacement(Placement::Fill(Icon + 50, 14, 30, 6));
        } else {
            icon->GetRect().SetPlacement(Placement::At(Anchor::Top, {0, -18}, Vec2(Icon * 0.8f)));
            label->GetRect().SetPlacement(Placement::Fill(22, 22, 22, Icon * 0.8f + 22));
        }
    }

private:
    Ref<Image> icon;
    Ref<Text> label;
};

} // namespace

void DressNotice(Toast& toast, std::string_view icon, std::string words, Vec2 wide, Vec2 narrow) {
    constexpr float Margin = 16; // From the edges of the safe area.
    toast.places = {
        Placement::At(Anchor::Top, {0, -Margin}, wide),
        Placement::At(Anchor::Bottom, {0, Margin}, wide),
        Placement::At(Anchor::Left, {Margin, 0}, narrow),
        Placement::At(Anchor::Right, {-Margin, 0}, narrow),
        Placement::At(Anchor::TopLeft, {Margin, -Margin}, narrow),
        Placement::At(Anchor::TopRight, {-Margin, -Margin}, narrow),
        Placement::At(Anchor::BottomLeft, {Margin, Margin}, narrow),
        Placement::At(Anchor::BottomRight, {-Margin, Margin}, narrow),
    };
    SceneObject& root = toast.GetObject();
    // Placed before the plate is built, because Panel works out its lip from the size it finds.
    RectTransform::Of(root).SetPlacement(toast.places.front());
    // Panel makes the plate stop pointers; the group lets them through to what lies beneath. The
    // caller may already have added one, so it is reused.
    root.GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;

    Image& plate = Panel(root, "Notice", Placement::Fill(), Palette::Red);
    Image& picture = Icon(plate, icon, Placement::Fill());
    Text& label = Label(plate, "Label", Placement::Fill(), std::move(words), 54);
    // Label is made for one line, while a notice may need several.
    label.style.wrap = true;
    plate.GetObject().AddComponent<NoticeArrangement>(picture, label);
}

} // namespace gloomers::Kit
