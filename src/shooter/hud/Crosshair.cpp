/*
 * Sizes and fades the crosshair a frame at a time, so the caller must keep calling for a fade to
 * finish.
 */
#include "shooter/hud/Crosshair.h"

#include "engine/ui/RectTransform.h"
#include "shooter/hud/Fade.h"

namespace gloomers::Ferrox {

void Crosshair::UpdateSize(float currentSpray) const {
    holder->SetSizeDelta(Vec2{currentSpray * deltaSizeMultipler});
}

void Crosshair::Show() const {
    Fade(lines, 1, fadeSpeed);
    Fade(dot, 1, fadeSpeed);
}

void Crosshair::HideLines() const {
    Fade(lines, 0, fadeSpeed);
}

void Crosshair::HideAll() const {
    Fade(lines, 0, fadeSpeed * 2);
    Fade(dot, 0, fadeSpeed * 2);
    // The holder also shrinks during the fade, and `Show` does not restore its size.
    holder->SetSizeDelta(Math::Lerp(holder->SizeDelta(), Vec2{0}, Time::Delta() * smoothness / 2));
}

} // namespace gloomers::Ferrox
