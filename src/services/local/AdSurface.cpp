/*
 * Opens a registered template as a persistent ad surface and takes it down again; the caller gets
 * an empty reference if the template is unknown or the World is being torn down.
 */
#include "services/local/AdSurface.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace gloomers::services {

Ref<AdSurface> AdSurface::Open(const char* path, const AdPresentation& presentation) {
    const Template recipe = Templates::Find(path);
    if (!recipe || World::Current().IsTearingDown())
        return {};
    SceneObject& root = recipe.Instantiate();
    DontDestroyOnLoad(root);
    const Ref<AdSurface> surface = root.GetComponent<AdSurface>();
    surface->Present(presentation);
    return surface;
}

void AdSurface::Close() {
    // Listeners go first, so that nothing set off by hiding the object can call them.
    clicked.Clear();
    accepted.Clear();
    closed.Clear();
    GetObject().SetActive(false);
    Destroy(GetObject());
}

} // namespace gloomers::services
