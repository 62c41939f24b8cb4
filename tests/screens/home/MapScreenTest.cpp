/*
 * Follows the way from the Play button over the map tabs, the sides and the loadout to the scene
 * that is requested at the end. The choices made on the way gather in Player(), where the tests
 * read the map, mode, team, gun and skin back beside what the screen shows. A locked map may be
 * framed on the page, but it enters Player() only once its ad has been watched. The remote list of
 * locked maps is set before the maps page opens.
 */
#include "engine/storage/Preferences.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

using testing::ElementsAre;

class HomeMaps : public HomeFixture {
protected:
    void OpenMaps() {
        // One is odd and no multiple of five, so neither the rating popup nor the weapon pack gets
        // in the way of the taps.
        Preferences::SetInt("PlayCounter", 1); // No popup is due.
        OpenHome();
        Tap("PlayButton");
    }

    // Looks for the veil in NormalList alone, so locked cards in the other tabs' lists do not
    // count. The ids come in the order of DataMaps.
    std::vector<int> LockedMaps() {
        std::vector<int> ids;
        for (const MapData& map : Data().mapDataList.DataMaps)
            if (ui.IsShown("NormalList/" + map.MapName + "/Veil"))
                ids.push_back(map.MapID);
        return ids;
    }
};

TEST_F(HomeMaps, EveryMapCanBeReachedUnderItsOwnTabAndStarted) {
    for (const MapData& map : Data().mapDataList.DataMaps) {
        SCOPED_TRACE(map.MapName);
        const std::string tab = map.MapMod == GameMod::Normal      ? "Normal"
                                : map.MapMod == GameMod::Jumpscare ? "Jumpscare"
                                                                   : "Mission";
        OpenMaps();
        Tap(tab + "Tab");
        // Starting from Monster shows the difference: a normal map keeps the chosen team, the
        // other modes turn it to Human.
        Player().Team = "Monster";
        // Emptied before the tap, so that an entry afterwards means that this very map is locked.
        ads->offers.clear();
        Tap(tab + "List/" + map.MapName);
        if (!ads->offers.empty()) {
            EXPECT_THAT(ads->offers, ElementsAre("select_map_ads"));
            EXPECT_NE(Player().MapSelected, map.MapName) << "not before the ad has been watched";
            ads->Watch();
            Step();
        }
        EXPECT_TRUE(ui.IsShown(tab + "List/" + map.MapName + "/Selected"));
        EXPECT_EQ(Player().PlayerModSelected, map.MapMod);
        EXPECT_EQ(Player().Team, map.MapMod == GameMod::Normal ? "Monster" : "Human");

        Tap("Maps/Play");
        // Normal maps go through the sides and a loadout first. The team is Monster here, so Next
        // leads to the gloomer's loadout. The other modes start straight from the maps page.
        if (map.MapMod == GameMod::Normal) {
            Tap("Sides/Next");
            Tap("GloomerLoadout/Start");
        }
        EXPECT_EQ(RequestedScene(), map.MapName);
        // OpenMaps puts the count back to 1 for each map, so a start must make it exactly 2.
        EXPECT_EQ(Preferences::GetInt("PlayCounter"), 2);
        // Without the home screen the switch never happens, and its overlay runs out.
        DestroyImmediate(ui.Find("HomeScreen"));
        // A hundred points at 60 a second take the overlay about 1.7 seconds, which these two
        // cover.
        ui.Wait(2);
    }
    EXPECT_EQ(Preferences::GetInt("MusicBG"), 1);
    EXPECT_TRUE(Reported({"level_start"}));
}

TEST_F(HomeMaps, TheRemoteListLocksMapsUntilTheirAdIsWatched) {
    OpenMaps();
    EXPECT_THAT(LockedMaps(), ElementsAre(1, 3, 5, 8));

    // The list counts maps from one and the ids from zero: 1, 3 and 5 lock the ids 0, 2 and 4. The
    // entry "x7" is reported and passed over, and 99 locks nothing, while the entries after them
    // still count.
    SetRemote("map_id_ads", "1-x7-3-99-5");
    OpenMaps();
    EXPECT_EQ(log.TakeErrors("\"x7\" is no map number"), 1);
    EXPECT_THAT(LockedMaps(), ElementsAre(0, 2, 4));
    EXPECT_EQ(Player().MapSelected, "SunTemple") << "the first open map";

    SetRemote("map_id_ads", "3-5");
    OpenMaps();
    TapAndWatch("NormalList/NeonArcade", "select_map_ads");
    Restart();
    // The same list is set again after the restart, so id 2 can be open only because its watched
    // ad was saved.
    SetRemote("map_id_ads", "3-5");
    Tap("PlayButton");
    EXPECT_THAT(LockedMaps(), ElementsAre(4));
}

TEST_F(HomeMaps, OnlyTheNewMapsWearABadge) {
    OpenMaps();
    std::vector<std::string> marked;
    for (const MapData& map : Data().mapDataList.DataMaps)
        if (ui.IsShown("NormalList/" + map.MapName + "/New"))
            marked.push_back(map.MapName);
    EXPECT_THAT(marked, ElementsAre("CandyCanyon", "FoggyDocks"));
}

TEST_F(HomeMaps, ALockedMapThatATabFramesIsPlayedOnlyAfterItsAd) {
    // These numbers cover the map that each of the three tabs frames first, so every tab opens on
    // a locked card.
    SetRemote("map_id_ads", "1-3-7");
    OpenMaps();
    const std::string open = Player().MapSelected;
    const std::pair<const char*, const char*> tabs[] = {
        {"Mission", "NeonArcade"}, {"Jumpscare", "NightSchool"}, {"Normal", "ToyTown"}};
    for (const auto& [tab, map] : tabs) {
        Tap(std::string(tab) + "Tab");
        EXPECT_TRUE(ui.IsShown(std::string(tab) + "List/" + map + "/Selected")) << map;
        // Framing a locked card leaves the earlier open map in Player(), although the page marks
        // the new one as selected.
        EXPECT_EQ(Player().MapSelected, open) << map;
        ads->offers.clear();
        Tap("Maps/Play");
        EXPECT_THAT(ads->offers, ElementsAre("select_map_ads")) << map;
        EXPECT_NE(RequestedScene(), map);
        EXPECT_FALSE(ui.IsShown("Sides/Next"));
    }
    // The last tab of the loop was Normal, so the ad watched here is the one for ToyTown.
    ads->Watch();
    Step();
    EXPECT_EQ(Player().MapSelected, "ToyTown");
    Tap("Maps/Play");
    EXPECT_TRUE(ui.IsShown("Sides/Next"));
}

TEST_F(HomeMaps, EachTabPreselectsItsFirstMap) {
    OpenMaps();
    const std::tuple<const char*, const char*, GameMod> tabs[] = {{"Mission", "NeonArcade", GameMod::DeathMatch},
                                                                  {"Jumpscare", "NightSchool", GameMod::Jumpscare},
                                                                  {"Normal", "ToyTown", GameMod::Normal}};
    for (const auto& [tab, map, mode] : tabs) {
        Tap(std::string(tab) + "Tab");
        EXPECT_EQ(Player().MapSelected, map);
        EXPECT_EQ(Player().PlayerModSelected, mode);
        EXPECT_EQ(ui.IsShown("BothSides"), mode == GameMod::Normal);
    }
    ScrollAndTap("NormalList", "PumpkinFarm", {-2, 0});
    EXPECT_EQ(ui.TextOf("Briefing/Title"), "Pumpkin Farm");
    EXPECT_FALSE(ui.IsShown("ToyTown/Selected"));
    Tap("NormalTab");
    EXPECT_TRUE(ui.CanTap("ToyTown")) << "the list goes back to the card that the tab selects";
}

TEST_F(HomeMaps, ADeathmatchCanBePlayedWithABoughtGun) {
    Data().UnlockGunByCoin(6);
    OpenMaps();
    Tap("JumpscareTab");
    EXPECT_FALSE(ui.IsShown("Maps/Loadout"));
    Tap("MissionTab");
    Tap("Maps/Loadout");
    // The picker starts at gun 0, and 6 is the only other gun unlocked here, so a single step
    // reaches it.
    Tap("GunPicker/Next");
    Tap("HumanLoadout/Start");
    EXPECT_EQ(RequestedScene(), "NeonArcade");
    EXPECT_EQ(Player().PlayerModSelected, GameMod::DeathMatch);
    EXPECT_EQ(Player().PlayerGunSelected->Id, 6);
}

TEST_F(HomeMaps, ThePickersStepThroughWhatThePlayerHasWithoutWrapping) {
    Data().UnlockGunByCoin(6);
    Data().UnlockGunByAds(11);
    Data().GetUnlockHumanSkins(3);
    OpenMaps();
    Tap("Maps/Play");
    Tap("Sides/Next");
    EXPECT_EQ(Player().PlayerGunSelected->Id, 0);
    // The picker holds 0, 6 and 11, bought guns and those from ads alike. Previous at 0 and Next
    // at 11 stay where they are, and the last Previous goes back from 11 to 6.
    for (const auto& [button, gun] :
         {std::pair{"Previous", 0}, {"Next", 6}, {"Next", 11}, {"Next", 11}, {"Previous", 6}}) {
        ui.Tap(std::string("GunPicker/") + button);
        EXPECT_EQ(Player().PlayerGunSelected->Id, gun);
    }
    Tap("SkinPicker/Next");
    EXPECT_EQ(Player().PlayerSelectedSkin->Id, 3);
    EXPECT_EQ(ui.TextOf("SkinPicker/Name"), "Ninja");

    Tap("HumanLoadout/Back");
    Tap("Maps/Play");
    Tap("Sides/Monster");
    EXPECT_EQ(Preferences::GetString("TeamPlayer"), "Monster");
    Tap("Sides/Next");
    // The gloomer is unlocked while its picker is already open; the frame after it lets the picker
    // take it in.
    Data().GetUnlockGloomer(5);
    Step();
    Tap("GloomerPicker/Next");
    EXPECT_EQ(Player().PlayerSelectedGBot->Id, 5);

    Tap("GloomerLoadout/Back");
    Tap("Maps/Play");
    Tap("Sides/Close");
    Tap("Maps/Play");
    // Monster was stored as the team above, so the human side has to be chosen again to reach the
    // gun picker, which was last left at gun 6.
    Tap("Sides/Human");
    Tap("Sides/Next");
    EXPECT_EQ(Player().PlayerGunSelected->Id, 0) << "a picker starts afresh each time";
}

} // namespace
} // namespace gloomers
