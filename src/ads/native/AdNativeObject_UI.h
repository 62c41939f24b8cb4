#pragma once

#include "ads/native/AdNativeObject.h"

namespace gloomers {
class RawImage;
class Text;
} // namespace gloomers

namespace gloomers::KEVO::Ad::Native {

/// A native ad on a canvas. Every part, and the first child of every cell, is placed by its anchors alone and carries a
/// BoxCollider2D. A part that has been hidden stays hidden for later ads.
class AdNativeObject_UI final : public AdNativeObject {
public:
    Part SetIconTexture(const Texture& texture) override;
    Part SetHeadlineText(const std::string& text) override;
    Part SetAdChoicesLogoTexture(const Texture& texture) override;
    Part SetCallToActionText(const OptionalText& text) override;
    Part SetAdvertiserText(const OptionalText& text) override;
    Part SetBodyText(const OptionalText& text) override;
    Part SetPrice(const OptionalText& text) override;
    Part SetStore(const OptionalText& text) override;

    /// Moves the view into a slot, which gives it back when it is destroyed. The view spans from its template's lower
    /// anchor to (MinX, MinY); the other pair has no lasting effect.
    void Show(Transform& parent, int ID, float MinX, float MinY, float MaxX, float MaxY);
    /// The network sees taps only on a canvas that is drawn through a camera. On any other the view says so, in red.
    void CheckCanvas();

    Ref<RawImage> adIcon;
    Ref<RawImage> adChoice;
    Ref<Text> callToAction;
    Ref<Text> advertiser;
    Ref<Text> headLine;
    Ref<Text> body;
    Ref<Text> price;
    Ref<Text> store;

private:
    void ShowInCell(SceneObject& cell, const Texture& texture) override;
    static Routine LayOutAtEndOfFrame(Ref<AdNativeObject_UI> view, Ref<SceneObject> parent, bool parentWasOn);
    void LayOut();
};

} // namespace gloomers::KEVO::Ad::Native
