/*
 * Fills the images and labels of an ad on a canvas and fits the view into a slot. The setters act
 * at once. Show moves the view at once too, but leaves the measuring to a routine at the end of
 * the frame, which runs LayOut and then CheckCanvas if the view is still in that slot. Colliders
 * get their size only in LayOut, so a cell added after it keeps the collider size it was built
 * with.
 */
#include "ads/native/AdNativeObject_UI.h"

#include "ads/bridge/AdLog.h"
#include "ads/native/DestroyListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace gloomers::KEVO::Ad::Native {
namespace {

using Part = AdNativeObject::Part;

Part SetOrHide(Text& label, const AdNativeObject::OptionalText& text) {
    // Only an absent text hides the label; a present but empty string is shown as it is.
    if (!text) {
        label.GetObject().SetActive(false);
        return {};
    }
    label.text = *text;
    return label.GetObject();
}

} // namespace

void AdNativeObject_UI::ShowInCell(SceneObject& cell, const Texture& texture) {
    AspectRatioFitter& fitter = *cell.GetComponentInChildren<AspectRatioFitter>(Include::Hidden);
    const Vec2 size(texture.Width(), texture.Height());
    fitter.aspectMode = AspectMode::FitInParent;
    // A 600 by 300 picture gives 2. A height of 0 gives 0 instead of a division by zero.
    fitter.aspectRatio = size.y == 0 ? 0 : size.x / size.y;
    cell.GetComponentInChildren<RawImage>(Include::Hidden)->texture = texture;
}

Part AdNativeObject_UI::SetIconTexture(const Texture& texture) {
    adIcon->texture = texture;
    return adIcon->GetObject();
}

Part AdNativeObject_UI::SetHeadlineText(const std::string& text) {
    // The string becomes an optional that holds a value, so the headline is never hidden here,
    // even when empty.
    return SetOrHide(*headLine, text);
}

Part AdNativeObject_UI::SetAdChoicesLogoTexture(const Texture& texture) {
    if (!texture) {
        adChoice->GetObject().SetActive(false);
        return {};
    }
    adChoice->texture = texture;
    return adChoice->GetObject();
}

Part AdNativeObject_UI::SetCallToActionText(const OptionalText& text) {
    return SetOrHide(*callToAction, text);
}

Part AdNativeObject_UI::SetAdvertiserText(const OptionalText& text) {
    return SetOrHide(*advertiser, text);
}

Part AdNativeObject_UI::SetBodyText(const OptionalText& text) {
    return SetOrHide(*body, text);
}

Part AdNativeObject_UI::SetPrice(const OptionalText& text) {
    return SetOrHide(*price, text);
}

Part AdNativeObject_UI::SetStore(const OptionalText& text) {
    return SetOrHide(*store, text);
}

void AdNativeObject_UI::Show(Transform& parent, int ID, float MinX, float MinY, float /*MaxX*/, float /*MaxY*/) {
    SceneObject& slot = parent.GetObject();
    Log::Error("Set parent native {}", slot.Name());
    GetTransform().SetParent(&parent, Keep::LocalPose);
    slot.AddComponent<Lib::DestroyListener>().Init(ID);

    GetTransform().SetLocalScale(Vec3{1});
    GetTransform().SetLocalEulerAngles({});
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetPlacement({.anchorMin = rect.AnchorMin(), .anchorMax = {MinX, MinY}, .pivot = rect.Pivot()});

    if (!GetObject().IsActiveInHierarchy())
        Log::Error("You must active parent BEFORE call show ad native!");
    // The World's routine, not this component's, which would never start under a hidden parent.
    World::Current().StartRoutine(LayOutAtEndOfFrame(this, slot, slot.IsActiveSelf()));
}

// Static, with its references held by value, because the World runs it and either object may be
// destroyed before the frame ends.
Routine AdNativeObject_UI::LayOutAtEndOfFrame(Ref<AdNativeObject_UI> view, Ref<SceneObject> parent, bool parentWasOn) {
    co_await EndOfFrame{};
    if (!view || !parent || view->GetTransform().Parent() != &parent->GetTransform())
        co_return; // The view has left the slot within the frame.
    // A slot that was off is switched on just for the measuring. Only its own switch is touched,
    // so a hidden ancestor stays hidden.
    if (!parentWasOn)
        parent->SetActive(true);
    view->LayOut();
    view->CheckCanvas();
    if (!parentWasOn)
        parent->SetActive(false);
}

void AdNativeObject_UI::LayOut() {
    std::vector<Ref<Component>> parts{adIcon, adChoice, callToAction, advertiser, headLine, body, price, store};
    for (const Transform* cell : adBGManager().Children())
        parts.emplace_back(cell->GetChild(0));

    for (const Ref<Component>& part : parts) {
        // With no offset and no extra size the anchors alone decide: anchors from 0.25 to 0.75 in
        // a parent 400 wide give a width of 200.
        RectTransform& rect = RectTransform::Of(part->GetObject());
        rect.SetAnchoredPosition({});
        rect.SetSizeDelta({});
    }
    // The colliders copy sizes that are final only after this update, hence the second loop. Every
    // part needs a BoxCollider2D, hidden ones included, as the result of the lookup is used
    // unchecked.
    UiSystem::UpdateLayout(GetObject());
    for (const Ref<Component>& part : parts)
        part->GetComponent<BoxCollider2D>()->size = RectTransform::Of(part->GetObject()).Size();
}

void AdNativeObject_UI::CheckCanvas() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Include::Hidden);
    // Having no canvas at all leads to the warning as well.
    if (canvas && canvas->renderMode != RenderMode::ScreenSpaceOverlay)
        return;
    const std::string warning =
        fmt::format("{}====>If native object doesnt on canvas OR canvas using RenderMode.ScreenSpaceOverlay, then "
                    "native AD not clickable which make your impression not record eventhought you saw native AD "
                    "show up on editor/device!!! <====",
                    CONSTANT::Prefix);
    Log::Error("{}", warning);
    // The warning replaces the ad's own text in these labels; price and store keep theirs.
    for (const Ref<Text>& label : {callToAction, advertiser, headLine, body}) {
        label->text = warning;
        label->color = Colors::Red;
    }
}

} // namespace gloomers::KEVO::Ad::Native
