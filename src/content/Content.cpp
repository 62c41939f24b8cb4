#include "content/Content.h"

#include "content/ads/AdsContent.h"
#include "content/boot/BootContent.h"
#include "content/effects/Effects.h"
#include "content/home/HomeContent.h"
#include "content/match/MatchContent.h"
#include "content/range/Range.h"
#include "content/ui/SaveNoticeView.h"
#include "content/weapons/Weapons.h"
#include "engine/scene/Scenes.h"
#include "screens/boot/BuildIndex.h"

namespace gloomers {

void RegisterContent() {
    Effects::RegisterEffects();
    RegisterWeapons();
    RegisterBoot();
    RegisterSaveNotice();
    RegisterHome();
    RegisterAds(); // After the scenes whose build indices are fixed.
    RegisterMatch();
    RegisterRange();
}

void StartGame(std::string_view sceneName) {
    Scenes& scenes = Scenes::Current();
    const int index = sceneName.empty() ? BuildIndex::Boot : scenes.IndexOf(sceneName);
    // The loading scene makes sense only as the boot scene's sequel.
    if (index == BuildIndex::Boot || index == BuildIndex::Loading) {
        scenes.LoadNow(scenes.NameOf(BuildIndex::Boot));
    } else {
        BootWithoutScreens();
        scenes.LoadNow(sceneName);
    }
}

} // namespace gloomers
