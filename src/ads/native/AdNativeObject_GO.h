/*
 * Puts each picture of a native ad on the material of a mesh inside its cell; the setters for the
 * other parts throw. Pictures arrive through the inherited setAdBG, which picks the cell and calls
 * ShowInCell.
 */
#pragma once

#include "ads/bridge/NotImplementedError.h"
#include "ads/native/AdNativeObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace gloomers::KEVO::Ad::Native {

/// A native ad's pictures on meshes in the world. It has none of the other parts.
class AdNativeObject_GO final : public AdNativeObject {
public:
    Part SetIconTexture(const Texture&) override { Refuse(); }
    Part SetHeadlineText(const std::string&) override { Refuse(); }
    Part SetAdChoicesLogoTexture(const Texture&) override { Refuse(); }
    Part SetCallToActionText(const OptionalText&) override { Refuse(); }
    Part SetAdvertiserText(const OptionalText&) override { Refuse(); }
    Part SetBodyText(const OptionalText&) override { Refuse(); }
    Part SetPrice(const OptionalText&) override { Refuse(); }
    Part SetStore(const OptionalText&) override { Refuse(); }

private:
    void ShowInCell(SceneObject& cell, const Texture& texture) override {
        // setAdBG activates the cell only after this call, so the search has to include hidden
        // objects.
        cell.GetComponentInChildren<MeshRenderer>(Include::Hidden)->material->mainTexture = texture;
    }

    // Being [[noreturn]], it lets the setters above end without returning a Part.
    [[noreturn]] static void Refuse() { throw NotImplementedError("this part of a native ad in the world"); }
};

} // namespace gloomers::KEVO::Ad::Native
