/*
 * Fills template roots with the dialogs of the ad system. Control comes in through the registered
 * templates: a builder gets an empty root and hangs its controls under it. The consent form and
 * the inspector also put an `AdSurface` on that root, which reports button presses through its
 * `accepted` and `closed` events, while `Present` carries text the other way. The inspector and
 * the "FirebasePopUp" page share `BuildReport`, which returns references to the parts its caller
 * may want to wire up.
 */
#include "ads/bridge/NoAdPopUp.h"
#include "content/ads/AdViewParts.h"
#include "content/ui/KitControls.h"
#include "content/ui/Notice.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "services/local/AdSurface.h"

namespace gloomers::AdViews {
namespace {

void BuildNoAdNotice(SceneObject& root) {
    root.AddComponent<CanvasGroup>();
    auto& notice = root.AddComponent<KEVO::NoAdPopUp>();
    notice.speed = 60;
    Kit::DressNotice(notice, "ad", "No ad is ready. Try again soon!", {960, 120}, {350, 250});
}

class ConsentSurface final : public services::AdSurface {
public:
    // The form's wording is fixed when it is built, so there is nothing to take from the
    // presentation.
    void Present(const services::AdPresentation&) override {}
};

// Neither button hides the form here. They raise events, and refusing counts as closing: NO THANKS
// raises `closed`, ALLOW raises `accepted`.
void BuildConsentForm(SceneObject& root) {
    MakeOverlay(root, DialogOrder);
    const Kit::Popup form = Kit::MakePopup(root, "ConsentForm", "YOUR CHOICE", {1200, 720}, Palette::Blue);
    form.root.SetActive(true);
    Kit::Icon(form.card, "ad", Placement::At(Anchor::Top, {0, -90}, Vec2(130)));
    Kit::Label(form.card, "Question", Placement::Centered({0, 85}, {1080, 80}), "Allow personalised ads?", 62);
    Kit::Paragraph(form.card, "Explanation", Placement::Centered({0, -55}, {1040, 170}),
                   "Ads keep Gloomers free. With your consent, ad networks may use data about this device to choose "
                   "them. The game plays the same either way.",
                   38, Palette::Mist);

    // The button handlers capture the component that `surface` refers to, not a local copy, so
    // they stay valid after this function returns for as long as the root keeps the component.
    auto& surface = root.AddComponent<ConsentSurface>();
    // With centres at -270 and 270, buttons 480 wide end at -30 and 30, which leaves a gap of 60
    // between them.
    constexpr Vec2 ButtonSize{480, 140};
    Kit::TextButton(form.card, "Decline", Placement::At(Anchor::Bottom, {-270, 50}, ButtonSize), "NO THANKS",
                    Palette::Blue)
        .onClick.Add(&surface, [&surface] { surface.closed.Raise(); });
    Kit::TextButton(form.card, "Accept", Placement::At(Anchor::Bottom, {270, 50}, ButtonSize), "ALLOW")
        .onClick.Add(&surface, [&surface] { surface.accepted.Raise(); });
}

/// Makes its object as tall as its text, so that a list can scroll it.
class FitTextHeight final : public LayoutController {
public:
    // Keeps the width, which the list's builder chose, and takes just the height from the laid-out
    // text. It needs a Text on the same object.
    void MeasureLayout() override {
        Text& text = *GetComponent<Text>();
        text.GetRect().SetSize({text.GetRect().Size().x, text.Layout().Size().y});
    }
    // The size was already set while measuring, and there are no children to arrange.
    void ApplyLayout() override {}
};

struct ReportParts {
    Text& report;
    Button& close;
    Text& title;
};

/// A scrolling page of text.
ReportParts BuildReport(SceneObject& root, std::string title) {
    constexpr Vec2 CardSize{1500, 900};
    SceneObject& dim = Kit::Backdrop(root, "Report", Palette::Dim).GetObject();
    Image& card = Kit::Panel(dim, "Card", Placement::Centered({0, -20}, CardSize));
    Image& well = Kit::Well(card, "Well", Placement::Fill(36, 44, 36, 84), Palette::Ink);
    const auto list = Kit::ScrollColumn(well, "List", Placement::Fill(20));
    list.layout.childAlignment = Anchor::Top;
    Kit::AddScrollbar(list.view);
    // The well takes 36 and the list 20 from either side of the card, leaving 1388 of 1500. At
    // 1330 the text has 58 to spare. The height of 100 is provisional, as FitTextHeight replaces
    // it.
    Text& report = Kit::Paragraph(list.layout, "Text", Placement::Centered({}, {CardSize.x - 170, 100}), "", 34);
    // Shrinking would squeeze a long report into the provisional height instead of letting the
    // object grow and scroll.
    report.style.shrinkToFit = false;
    report.style.alignment = Anchor::TopLeft;
    report.GetObject().AddComponent<FitTextHeight>();

    Image& banner = Kit::Panel(card, "Banner", Placement::Around(Anchor::Top, {}, {760, 116}), Palette::Orange);
    return {report, Kit::CloseButton(card),
            Kit::Label(banner, "Title", Placement::Fill(30, 12, 30, 0), std::move(title), 60)};
}

class InspectorSurface final : public services::AdSurface {
public:
    // `parts` may be a temporary, as it is in RegisterDialogs. What it refers to lives in the
    // scene, so the texts are kept as Refs and the struct itself is not.
    explicit InspectorSurface(const ReportParts& parts) : title(parts.title), report(parts.report) {
        parts.close.onClick.Add(this, [this] { closed.Raise(); });
    }

    void Present(const services::AdPresentation& presentation) override {
        title->text = presentation.title;
        report->text = presentation.detail;
    }

private:
    Ref<Text> title;
    Ref<Text> report;
};

} // namespace

void RegisterDialogs() {
    Templates::Register("AD/NoAd", BuildNoAdNotice);
    Templates::Register(services::AdSurface::ConsentPath, BuildConsentForm);
    Templates::Register(services::AdSurface::InspectorPath, [](SceneObject& root) {
        MakeOverlay(root, DialogOrder);
        // The title starts empty because `Present` writes it together with the report.
        root.AddComponent<InspectorSurface>(BuildReport(root, ""));
    });
    Templates::Register("FirebasePopUp", [](SceneObject& root) {
        RectTransform::Of(root);
        BuildReport(root, "Remote values");
    });
}

} // namespace gloomers::AdViews
