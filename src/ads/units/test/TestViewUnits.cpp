/*
 * Imitates banners and rectangles with a box anchored by fractions of the screen. Load hides the
 * view and starts the fake load, which may then show the unit by itself if the configuration says
 * so. Rectangles also keep a full or collapsed state per unit, which Load resets and each show or
 * button press flips.
 */
#include "ads/units/test/TestViewUnits.h"

#include "ads/bridge/AdLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {

void TestViewModule::Load(int ID) {
    // The view is shared, so loading one unit also hides another that is up.
    view->SetActive(false);
    StartRoutine(fakeLoadDone(ID));
}

void TestViewModule::Hide(int) {
    view->SetActive(false);
}

void TestViewModule::AfterFakeLoad(int ID) {
    // This calls the virtual Show, so a default show can fail by chance like any other. The
    // callback is empty, as nobody asked for the show.
    if (ShowsByDefault())
        Show(ID, {}, std::nullopt);
}

void TestViewModule::AnchorBox(BannerPosition position, float height) {
    using enum BannerPosition;
    if (position == Custom)
        return;
    // Each pair holds a minimum and a maximum anchor. With height 0.12, BottomCenter spans 0.12 to
    // 0.88 across and 0 to 0.12 up, while TopLeft spans 0 to 0.5 across and 0.88 to 1 up.
    Vec2 across{height, 1 - height};
    if (position == TopLeft || position == CenterLeft || position == BottomLeft)
        across = {0, 0.5f};
    else if (position == TopRight || position == CenterRight || position == BottomRight)
        across = {0.5f, 1};
    const bool atBottom = position == BottomLeft || position == BottomCenter || position == BottomRight;
    const Vec2 up = atBottom ? Vec2{0, height} : Vec2{1 - height, 1};
    RectTransform::Of(view->GetTransform().GetChild(0).GetObject()).SetAnchors({across[0], up[0]}, {across[1], up[1]});
}

void AdUnitModuleBanner_Base::Initialize() {
    AdLog::Info("==> {} Init! <==", adFomart());
    AnchorBox(Config().BannerPosition, StripHeight);
}

void AdUnitModuleBanner_Base::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    // In a cheat build the request ends here and the callback hears nothing.
    if (!Config().CHEAT_BUILD)
        TestViewModule::Show(ID, callback, requestPlacement);
}

void AdUnitModuleMrecs_Base::Initialize() {
    AdLog::Info("==> {} Init! <==", adFomart());
    AnchorBox(Position(), FullHeight);
    button = view->GetComponentInChildren<Button>();
    button->onClick.Add(this, &AdUnitModuleMrecs_Base::fakeCollapse);
}

void AdUnitModuleMrecs_Base::Load(int ID) {
    Log::Error("{}---{}", GetObject().Name(), ID);
    loaded.erase(ID);
    // Starts as collapsed, so that the press made by the next show opens the box at full size.
    isFullSizes[ID] = false;
    TestViewModule::Load(ID);
}

void AdUnitModuleMrecs_Base::fakeCollapse() {
    Raise(AdUnitEvent::OnClick, {UnitId(shownID)});
    InvokeCallback(shownID, AdUnitState::Click);
    // After a load this is false. The show turns it true (height 0.3, "Collapse"), and a press
    // turns it back (height 0.12, "Full"). A second show without a load therefore collapses the
    // box.
    bool& isFull = isFullSizes[shownID];
    isFull = !isFull;
    button->GetComponentInChildren<Text>()->text = isFull ? "Collapse" : ExpandLabel;
    AnchorBox(Position(), isFull ? FullHeight : StripHeight);
}

} // namespace gloomers::KEVO
