/*
 * Sets the alpha every frame from the current device, adding a CanvasGroup if the object has none.
 */
#include "content/hud/DeviceFade.h"

#include "engine/platform/Device.h"
#include "engine/ui/CanvasGroup.h"

namespace gloomers {

void DeviceFade::OnUpdate() {
    GetObject().GetOrAddComponent<CanvasGroup>().alpha = Device::Current().hasTouchscreen ? byTouch : byKeys;
}

} // namespace gloomers
