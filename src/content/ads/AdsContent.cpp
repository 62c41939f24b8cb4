#include "content/ads/AdsContent.h"

#include "ads/game/HandleAppsflyer.h"
#include "ads/game/HandleFireBase.h"
#include "ads/game/IconAdsUI.h"
#include "ads/game/MAX_Manager.h"
#include "ads/game/MrecSlot.h"
#include "ads/tracking/AppFlyerBridge.h"
#include "content/ads/AdViewParts.h"
#include "engine/render/SpriteRenderer.h"
#include "services/Services.h"

namespace gloomers {
namespace {

template <class Manager>
void AddLasting(std::string name) {
    auto& manager = SceneObject::Create(std::move(name)).AddComponent<Manager>();
    manager.dontDestroyOnLoad = true;
}

} // namespace

void RegisterAds() {
    services::ProvideLocalServices();
    AdViews::RegisterFullScreenViews();
    AdViews::RegisterBoxViews();
    AdViews::RegisterNativeView();
    AdViews::RegisterDialogs();
    AdViews::RegisterDemoScene();
}

void AddAdManagers() {
    AddLasting<MAX_Manager>("AdsManager");
    AddLasting<HandleFireBase>("HandleFireBase");
    AddLasting<HandleAppsflyer>("HandleAppsflyer");
    SceneObject::Create("AppFlyerBridge").AddComponent<KEVO::AppFlyerBridge>();
}

void AddAdSlot(SceneObject& popupRoot, SceneObject& content, std::string remoteKey) {
    // The widest content then stays on a 16:9 screen, and just clears the ads on a narrower one.
    constexpr float Offset = -182;
    // Under the middle of the rectangle.
    constexpr Vec2 Column{0.1225f, 0.5f};

    SceneObject& holder = Kit::Node(popupRoot, "NativeHolder", Placement::Around(Column, {}, {}));
    auto& slot = popupRoot.AddComponent<MrecPopupMove>();
    slot.moveObject = content.GetTransform();
    slot.nativeHolder = holder.GetTransform();
    slot.offset = {Offset, 0, 0};
    slot.firebaseKey = std::move(remoteKey);
}

SceneObject& AddAdIcon(SceneObject& pickup, Vec3 localPosition, float size) {
    SceneObject& icon = pickup.CreateChild("AdIcon", localPosition);
    icon.AddComponent<IconAdsUI>();
    auto& picture = icon.AddComponent<SpriteRenderer>();
    picture.sprite = Kit::IconSprite("ad");
    picture.size = Vec2(size);
    picture.flipX = true; // The icon's +z side faces the player, and a sprite reads from its -z side.
    return icon;
}

} // namespace gloomers
