/*
 * Sets up the device, then after a short splash adds the loading scene on top of the boot scene,
 * which stays loaded until the loading routine removes it.
 */
#include "screens/boot/Idle.h"

#include "ads/bridge/AdBridge.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "screens/boot/BuildIndex.h"

namespace gloomers {
namespace {

constexpr float SplashSeconds = 1.5f;

// The bounds are in MB: 2047 gives level 0, 2048 gives 1, 3072 gives 2, and 4086 or more gives 3.
int QualityLevelFor(int systemMemoryMb) {
    if (systemMemoryMb < 2048)
        return 0;
    if (systemMemoryMb < 3072)
        return 1;
    // A device sold with 4 GB reports a little less than 4096 MB.
    return systemMemoryMb > 4085 ? 3 : 2;
}

} // namespace

void Idle::PrepareDevice() {
    // Fetching the instance is what starts the ad library; the log line merely uses the result.
    Log::Info("{}", KEVO::AdBridge::Instant().GetObject().Name());
    Quality::Get().SetLevel(QualityLevelFor(Device::Current().systemMemoryMb));
}

void Idle::OnStart() {
    PrepareDevice();
    Invoke("LoadLoading", SplashSeconds, LoadLoading);
}

void Idle::LoadLoading() {
    Scenes::Current().Load(BuildIndex::Loading, LoadMode::Additive);
}

} // namespace gloomers
