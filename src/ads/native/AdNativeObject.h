#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace gloomers::KEVO::Ad::Native {

/// A view that shows one native ad. Each setter returns the object to register with the network for that part, or
/// none when the ad lacks the part and it has been hidden.
class AdNativeObject : public Component {
public:
    using Part = Ref<SceneObject>;
    using OptionalText = std::optional<std::string>;

    /// Gives each picture a cell, and returns the cells' first children. Cells beyond those stay as they are.
    std::vector<Part> setAdBG(const std::vector<Texture>& textures);
    virtual Part SetIconTexture(const Texture& texture) = 0;
    virtual Part SetHeadlineText(const std::string& text) = 0;
    virtual Part SetAdChoicesLogoTexture(const Texture& texture) = 0;
    virtual Part SetCallToActionText(const OptionalText& text) = 0;
    virtual Part SetAdvertiserText(const OptionalText& text) = 0;
    virtual Part SetBodyText(const OptionalText& text) = 0;
    virtual Part SetPrice(const OptionalText& text) = 0;
    virtual Part SetStore(const OptionalText& text) = 0;

    /// The first picture cell. Its parent holds all the cells.
    Ref<SceneObject> adBGFitter;
    /// Builds further cells like the first.
    Template cellTemplate;

protected:
    Transform& adBGManager() const;
    virtual void ShowInCell(SceneObject& cell, const Texture& texture) = 0;
};

} // namespace gloomers::KEVO::Ad::Native
