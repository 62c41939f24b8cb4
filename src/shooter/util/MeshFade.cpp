/*
 * Waits for `fadeDelay` after the start, then blends the material's colour towards clear in each
 * frame.
 */
#include "shooter/util/MeshFade.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace gloomers::Ferrox {

void MeshFade::OnStart() {
    Fading = false;
    if (const auto renderer = GetComponent<MeshRenderer>())
        material = renderer->material;
    Invoke("Fade", fadeDelay, [this] { Fade(); });
}

void MeshFade::OnUpdate() {
    // Starts from the present colour, so the fade slows down: at roughness 10, a frame of 0.02
    // seconds takes a fifth of what is left.
    if (Fading && material)
        material->color = Math::Lerp(material->color, Colors::Clear, Time::Delta() * roughness);
}

} // namespace gloomers::Ferrox
