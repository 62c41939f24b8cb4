#include "ads/units/test/TestViewUnits.h"
#include "content/ads/AdCard.h"
#include "content/ads/AdViewParts.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "services/local/AdSurface.h"

namespace gloomers::AdViews {
namespace {

/// The test network's modules set the anchors of the view's first child, so the box is placed by anchors alone.
SceneObject& AddBox(SceneObject& root, Vec2 anchorMin, Vec2 anchorMax) {
    MakeOverlay(root, BoxOrder);
    return Kit::Node(root, "AdBox", {.anchorMin = anchorMin, .anchorMax = anchorMax});
}

void BuildBanner(SceneObject& root) {
    AdCard::Add(AddBox(root, {0.25f, 0.88f}, {0.75f, 1}), "");
}

/// At the position `Custom` the box stays here: at the top of the column that a popup's ad slot keeps free.
void BuildRectangle(SceneObject& root) {
    AdCard& card = AdCard::Add(AddBox(root, {0.01f, 0.605f}, {0.235f, 0.98f}), "Collapse");
    card.isFolded = [label = card.action->GetComponentInChildren<Text>()] {
        return label->text == KEVO::AdUnitModuleMrecs_Base::ExpandLabel;
    };
}

/// A banner, rectangle or overlay of one of the three local networks.
class BoxSurface final : public services::AdSurface {
public:
    explicit BoxSurface(SceneObject& box)
        : card(AdCard::Add(box, "TRY IT")),
          close(Kit::IconButton(box, "Close", Placement::At(Anchor::TopRight, {}, Vec2(Kit::TouchSize)), "close",
                                Palette::Red)) {
        card->action->onClick.Add(this, [this] { clicked.Raise(); });
        Kit::MakeButton(*card->panel).onClick.Add(this, [this] { clicked.Raise(); });
        card->panel->GetComponent<Button>()->pressedScale = 1;
        close->onClick.Add(this, [this] { closed.Raise(); });
    }

    void Present(const services::AdPresentation& presentation) override {
        frame = presentation.frame;
        card->description->text = presentation.title + "\nID: " + presentation.detail;
        close->GetObject().SetActive(presentation.closable);
        // A clear background is for the space around an ad, of which these have none.
        if (presentation.background && presentation.background->a > 0)
            card->panel->color = *presentation.background;
        if (presentation.buttonColor)
            card->action->GetComponent<Image>()->color = *presentation.buttonColor;
        if (presentation.buttonTextColor)
            card->action->GetComponentInChildren<Text>()->color = *presentation.buttonTextColor;
        PlaceBox();
    }

    void OnLateUpdate() override { PlaceBox(); }

private:
    void PlaceBox() {
        constexpr float PointsPerInch = 160;
        const float unitsPerPoint = Screen::Current().dpi / PointsPerInch / GetComponent<Canvas>()->ScaleFactor();
        Placement place = Placement::At(frame.anchor, frame.offset * unitsPerPoint, frame.size * unitsPerPoint);
        if (frame.size.x == 0)
            place.size.x = RectTransform::Of(GetObject()).Size().x;
        RectTransform::Of(card->GetObject()).SetPlacement(place);
    }

    Ref<AdCard> card;
    Ref<Button> close;
    services::AdFrame frame;
};

} // namespace

void RegisterBoxViews() {
    Templates::Register("AD/Banner", BuildBanner);
    Templates::Register("AD/Mrecs", BuildRectangle);
    Templates::Register(services::AdSurface::BoxPath,
                        [](SceneObject& root) { root.AddComponent<BoxSurface>(AddBox(root, {}, {})); });
}

} // namespace gloomers::AdViews
