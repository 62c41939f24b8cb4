/*
 * Hides a native unit when its slot is destroyed, if one was set and the bridge exists.
 */
#include "ads/native/DestroyListener.h"

#include "ads/bridge/AdBridge.h"

namespace gloomers::KEVO::Lib {

void DestroyListener::OnDestroy() {
    if (const Ref<AdBridge> bridge = AdBridge::Existing(); bridge && ID != NoUnit)
        bridge->HideAd(AD_TYPE::Native, ID);
}

} // namespace gloomers::KEVO::Lib
