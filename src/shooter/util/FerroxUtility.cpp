/*
 * Finds the camera and listener of the current world and picks screen modes. Both lookups go
 * through one cache in a slot of that world, and the mode list keeps just the entries at the rate
 * that `GetRefreshRate` finds.
 */
#include "shooter/util/FerroxUtility.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"

#include <algorithm>
#include <iterator>

namespace gloomers::Ferrox::FerroxUtility {
namespace {

constexpr int MinWidth = 800;
constexpr int MinHeight = 600;

struct Cache {
    Ref<Camera> mainCamera;
    Ref<AudioListener> audioListener;
};

} // namespace

Ref<Camera> mainCamera() {
    // A reference into the slot, so that the assignment below fills the cache itself.
    Ref<Camera>& cached = World::Current().Slot<Cache>().mainCamera;
    if (!cached)
        cached = Camera::Main();
    return cached;
}

Ref<AudioListener> audioListener() {
    Ref<AudioListener>& cached = World::Current().Slot<Cache>().audioListener;
    if (!cached)
        cached = FindObjectOfType<AudioListener>();
    return cached;
}

int GetRefreshRate() {
    int highest = 0;
    for (const Resolution& resolution : Screen::Current().resolutions)
        highest = std::max(highest, resolution.refreshRate);
    return highest;
}

std::vector<Resolution> GetResolutions() {
    const auto& offered = Screen::Current().resolutions;
    const int refreshRate = GetRefreshRate();
    std::vector<Resolution> usable;
    // Read backwards, which puts the largest first when the screen lists its modes in ascending
    // order. Of 1920x1080 at 60 and 144 Hz, the 144 Hz entry stays.
    std::copy_if(offered.rbegin(), offered.rend(), std::back_inserter(usable), [&](const Resolution& each) {
        return each.width >= MinWidth && each.height >= MinHeight && each.refreshRate == refreshRate;
    });
    return usable;
}

} // namespace gloomers::Ferrox::FerroxUtility
