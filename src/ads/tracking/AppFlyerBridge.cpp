/*
 * Ensures that the scene has a starter for attribution, then turns on ad revenue reporting.
 */
#include "ads/tracking/AppFlyerBridge.h"

#include "ads/bridge/KEVO_Data.h"
#include "services/Attribution.h"
#include "services/Services.h"

namespace gloomers::KEVO {

void AttributionStarter::OnStart() {
    services::Get<services::Attribution>().Start(devKey);
}

// The key is assigned right after the component is added, because OnStart reads it.
void AppFlyerBridge::Init() {
    if (!FindObjectOfType<AttributionStarter>())
        GetObject().AddComponent<AttributionStarter>().devKey = KEVO_Data::Current().AppFlyer_DevKey;
    services::Get<services::Attribution>().StartAdRevenue();
}

} // namespace gloomers::KEVO
