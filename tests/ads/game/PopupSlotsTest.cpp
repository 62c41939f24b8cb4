/*
 * Checks the ad slots and ad icons that the real scenes contain, rather than popups built for a
 * test. The launch scene and one map of each game mode are searched for slots, every slot found is
 * opened with its key switched on, and its buttons are compared with the ads' rectangles. The keys
 * met on the way add up over all scenes and are compared with the full list at the end.
 */
#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "ads/game/MrecSlot.h"
#include "content/ads/AdsContent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "play/PlayFixture.h"

#include <set>

namespace gloomers {
namespace {

struct AdsInTheGame : PlayFixture {
    void EnterFirstMapOf(GameMod mode) {
        // The result is used without a check, so the data must hold at least one map of the given
        // mode.
        const auto& maps = Data().GetMapData();
        const MapData& map = *std::ranges::find(maps, mode, &MapData::MapMod);
        // The choice is stored before the scene loads, so that the match starts with it.
        Data().playerData.MapSelected = map.MapName;
        Data().playerData.PlayerModSelected = mode;
        Scenes::Current().LoadNow(map.MapName);
        RunFor(0.5);
    }

    /// Opens each popup of the scene that has a slot, with the slot switched on.
    void CheckSlots() {
        // Popups are closed when a scene starts, so hidden objects have to be searched too.
        for (const Ref<MrecSlot>& slot : FindObjectsOfType<MrecSlot>(Include::Hidden)) {
            SCOPED_TRACE(slot->GetObject().Name());
            keys.insert(slot->firebaseKey);
            KEVO::KEVO_Data::Current().FirebaseRemoteDatas.Set(slot->firebaseKey, "true");
            // An object counts as active only when all its ancestors are, so the whole chain above
            // the slot is opened first.
            for (Transform* above = slot->GetTransform().Parent(); above; above = above->Parent())
                above->GetObject().SetActive(true);
            // The test network fails one show in ten.
            for (int attempt = 0; attempt < 8 && !ui.IsShown("AdBox"); ++attempt) {
                // A slot asks for its ad when it is enabled, so each attempt needs a fresh change
                // from off to on.
                slot->GetObject().SetActive(false);
                slot->GetObject().SetActive(true);
            }
            RunFor(0.6);
            ExpectButtonsClear(slot->GetObject());
            // An ad left on the screen would end the next slot's attempts before they began.
            slot->GetObject().SetActive(false);
            EXPECT_FALSE(ui.IsShown("AdBox"));
        }
    }

    void ExpectButtonsClear(SceneObject& popup) const {
        // Hidden controls are included, so a button that appears later must be clear of the ads as
        // well.
        for (const Ref<Selectable>& control : popup.GetComponentsInChildren<Selectable>(Include::Hidden)) {
            const Rect rect = RectTransform::Of(control->GetObject()).ScreenRect();
            EXPECT_LE(rect.max.x, Screen::Width()) << control->GetObject().Name();
            for (const char* ad : {"AdBox", "AdNative"})
                EXPECT_FALSE(rect.Overlaps(RectTransform::Of(ui.Find(ad)).ScreenRect())) << control->GetObject().Name();
        }
    }

    std::set<std::string> keys;
};

TEST_F(AdsInTheGame, EveryKeyHasItsPopupAndNoAdCoversAButton) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return KEVO::AdBridge::Instant().IsAdLoaded(KEVO::AD_TYPE::MRecs); }, 30));
    CheckSlots();
    for (const GameMod mode : {GameMod::Normal, GameMod::Survival}) {
        EnterFirstMapOf(mode);
        CheckSlots();
    }
    // A set iterates in sorted order and holds a key once, however many scenes use it, so this
    // list is alphabetical.
    EXPECT_THAT(keys, testing::ElementsAre("mrec_item_offer", "mrec_loading", "mrec_lose", "mrec_lose_survival",
                                           "mrec_new_weapon", "mrec_rate_us", "mrec_setting", "mrec_spin", "mrec_win",
                                           "mrec_win_survival"));
}

TEST_F(AdsInTheGame, AnAdIconTurnsToThePlayerAndStaysUpright) {
    Launch();
    EnterFirstMapOf(GameMod::Normal);
    const Transform& player = Vandor::GameManager::Ins().playerStats->GetTransform();
    const SceneObject& icon = AddAdIcon(SceneObject::Create("Pickup"), player.TransformPoint({1.5f, 1, 2}));
    Step();
    ui.Screenshot("ads-pickup-icon");
    // The way back to the player is (-1.5, -1, -2). Without the height it is (-1.5, 0, -2), whose
    // length is 2.5, which gives (-0.6, 0, -0.8). Dropping the height keeps the icon upright.
    EXPECT_TRUE(Near(icon.GetTransform().Forward(), player.TransformDirection({-0.6f, 0, -0.8f}), 0.01f));
}

} // namespace
} // namespace gloomers
