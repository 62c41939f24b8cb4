/*
 * Checks where the ad slot of a popup puts its box ad and its native ad, and when it shows none.
 * Each test starts the ads, waits for an MRecs ad, builds a popup by hand and toggles it, because
 * a slot does its work when its popup opens. Results are read as screen rectangles and local
 * positions.
 */
#include "ads/game/AdGameFixture.h"
#include "ads/game/MrecSlot.h"
#include "content/ui/Kit.h"
#include "engine/platform/Screen.h"

namespace gloomers {
namespace {

using enum KEVO::AD_TYPE;
using enum KEVO::AD_NETWORK;

struct AdsSlot : AdGameFixture {
    /// The widest popup that a slot allows.
    static Kit::Popup MakePopup(const char* remoteKey) {
        SceneObject& screen = Kit::MakeScreen(SceneObject::Create("Screen"));
        const Kit::Popup popup = Kit::MakePopup(screen, "Popup", "POPUP", {AdSlotContentWidth, 900});
        AddAdSlot(popup.root, popup.content, remoteKey);
        return popup;
    }

    void StartAndLoad() {
        StartAds();
        WaitUntilLoaded(MRecs);
    }

    // Hiding first makes sure that the second call is a real change from inactive to active, even
    // when the popup is already open.
    void Reopen(SceneObject& popup) {
        popup.SetActive(false);
        popup.SetActive(true);
        RunFor(0.6);
    }

    Rect RectOf(std::string_view path) const { return RectTransform::Of(ui.Find(path)).ScreenRect(); }
};

TEST_F(AdsSlot, BothAdsClearTheWidestPopupOnEveryScreen) {
    StartAndLoad();
    const Kit::Popup popup = MakePopup("mrec_setting");
    // The sizes cover three shapes: 16:9, 20:9 and the narrow 4:3.
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Screen::Current().width = size.x;
        Screen::Current().height = size.y;
        // Without this the ad of the previous size would still be up, and Insist would return
        // without laying the popup out for the new size.
        popup.root.SetActive(false);
        Insist("AdBox", [&] { Reopen(popup.root); });
        const Rect content = RectOf("Popup/content");
        EXPECT_LE(content.max.x, size.x);
        EXPECT_FALSE(content.Overlaps(RectOf("AdBox"))) << size.x;
        EXPECT_FALSE(content.Overlaps(RectOf("AdNative"))) << size.x;
        EXPECT_FALSE(RectOf("AdBox").Overlaps(RectOf("AdNative"))) << size.x;
    }
    TapAndSettle("AdNative/CallToAction");
    EXPECT_THAT(AnalyticsOf(*this, "ads_Native_click"),
                testing::ElementsAre(R"(ads_Native_click {"placement":"unknow"})"));

    popup.root.SetActive(false);
    EXPECT_FALSE(ui.IsShown("AdBox") || ui.IsShown("AdNative"));
    // Closing must also undo the sideways shift that made room for the ads.
    EXPECT_EQ(popup.content.GetTransform().LocalPosition().x, 0);
}

TEST_F(AdsSlot, StaysHiddenWhenItsKeyIsOffOrItsUnitIsMissing) {
    StartAndLoad();
    for (const char* key : {"mrec_win", "", "mrec_spin"}) {
        const Kit::Popup popup = MakePopup(key);
        // Only the mrec_spin round asks for ID 3, so the missing unit is logged once in three
        // rounds. Wrapping the literal in a string compares text, not pointers.
        popup.root.GetComponent<MrecSlot>()->mrecID = key == std::string("mrec_spin") ? 3 : 0;
        Reopen(popup.root);
        EXPECT_FALSE(ui.IsShown("AdBox") || ui.IsShown("AdNative")) << key;
        EXPECT_EQ(popup.content.GetTransform().LocalPosition().x, 0) << key;
        popup.root.SetActive(false);
    }
    EXPECT_EQ(log.TakeErrors("your MRecs only has 1 IDs!"), 1);
}

TEST_F(AdsSlot, TheSwitchingKindPlacesFromAFixedBaseHoweverOftenItOpens) {
    MoveUnits(MRecs, Max);
    StartAndLoad();
    // The popup starts hidden, so the slot's fields are filled in before it first opens.
    SceneObject& popup = Kit::Hide(Kit::Node(Kit::MakeScreen(SceneObject::Create("Screen")), "Popup"));
    SceneObject& narrow = Kit::Hide(popup.CreateChild("Narrow", {0, 7, 0}));
    SceneObject& wide = popup.CreateChild("Wide");
    auto& slot = popup.AddComponent<MrecPopupSetActive>();
    slot.onObjects = {narrow.GetTransform()};
    slot.offObjects = {wide.GetTransform()};
    slot.offset = {10, 20, 30};
    slot.useFireBaseKey = false;

    Reopen(popup);
    // The start (0, 7, 0) plus the offset (10, 20, 30) gives y 27 and z 30, and x is the offset's
    // 10 plus a base of 480.
    EXPECT_TRUE(Near(narrow.GetTransform().LocalPosition(), {490, 27, 30}));
    Screen::Current().width = 1279;
    Reopen(popup);
    // Just below 1280 the base for x is 330, so x is 340. A y that is still 27, not 47, shows that
    // the offset is not added again at each opening.
    EXPECT_TRUE(Near(narrow.GetTransform().LocalPosition(), {340, 27, 30}));
    EXPECT_TRUE(narrow.IsActiveSelf() && !wide.IsActiveSelf());

    // The slot now obeys its key, which this test never switches on, so the off objects take over.
    slot.useFireBaseKey = true;
    Reopen(popup);
    EXPECT_TRUE(!narrow.IsActiveSelf() && wide.IsActiveSelf());
}

} // namespace
} // namespace gloomers
