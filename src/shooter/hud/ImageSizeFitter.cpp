/*
 * Takes the texture from the image, or else from the raw image, and refits the rect to it in every
 * update.
 */
#include "shooter/hud/ImageSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace gloomers::Ferrox {

void ImageSizeFitter::OnUpdate() {
    if (!texture) {
        if (const auto image = GetComponent<Image>())
            texture = image->sprite.GetTexture();
        else if (const auto raw = GetComponent<RawImage>())
            texture = raw->texture;
    }
    if (!texture)
        return;
    RectTransform& rect = RectTransform::Of(GetObject());
    // A 400 by 300 picture in a rect with a diagonal of 100 gives 80 by 60, whose diagonal is 100
    // again, so repeating this changes nothing.
    rect.SetSizeDelta(Math::Normalized(Vec2(texture.Width(), texture.Height())) * glm::length(rect.SizeDelta()));
}

} // namespace gloomers::Ferrox
