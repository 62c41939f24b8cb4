#include "content/Content.h"

#include "engine/scene/Scenes.h"

#include "content/ads/AdsContent.h"
#include "content/effects/Effects.h"
#include "content/match/MatchContent.h"
#include "content/weapons/Weapons.h"

namespace gloomers {

void RegisterContent() {
    Effects::RegisterEffects();
    RegisterWeapons();
    RegisterAds(); // After the scenes whose build indices are fixed.
    RegisterMatch();
}

void StartGame(std::string_view sceneName) {
    Scenes& scenes = Scenes::Current();
    scenes.LoadNow(sceneName.empty() ? scenes.NameOf(0) : std::string(sceneName));
}

} // namespace gloomers
