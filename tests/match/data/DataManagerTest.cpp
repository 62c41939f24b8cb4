/*
 * Tests how the player's progress is stored, restored and protected when files are damaged,
 * unreadable or impossible to write. Most tests change data through the DataManager, restart the
 * world on the same folder and compare the result, with special disks that make chosen calls fail.
 * Two outcomes have to be told apart. Damaged content is copied to a file ending in .bad-1 and
 * then replaced by a fresh or rebuilt one. A file that could not be read, or whose copy could not
 * be written, is held instead, and changes that would overwrite it are refused until the next
 * start.
 */
#include "match/data/DataManager.h"

#include "content/boot/DataContent.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "match/data/PlayerDataChange.h"
#include "match/data/SaveGameManager.h"
#include "match/data/SaveUtility.h"
#include "support/FaultyDisk.h"
#include "support/WorldFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <map>
#include <system_error>

namespace gloomers {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

// The ad test counts on this gun opening at its third ad.
constexpr int ThreeAdGun = 11;
constexpr int ThreeAdGloomer = 9;
// The progress record is missing here because it is a value in the preferences and not a save file
// of its own.
constexpr const char* Files[] = {"savePlayer.json", "saveSkin.json",     "saveBaseSkin.json",
                                 "saveGBot.json",   "saveBaseGBot.json", "saveBaseReward.json"};

/// The real disk, but reads of one file, or of its status, fail (EIO), the first `times` of them.
class UnreadableFile : public Disk {
public:
    enum class Call { Read, Status };

    // Unless told otherwise, the failures do not run out. A count of 1 gives a fault that a second
    // attempt gets past.
    explicit UnreadableFile(std::string name, int times = std::numeric_limits<int>::max(), Call call = Call::Read)
        : name(std::move(name)), times(times), call(call) {}

    std::string Read(const Path& file, std::uintmax_t mostBytes) override {
        Fail(Call::Read, file);
        return Disk::Read(file, mostBytes);
    }
    Status StatusOf(const Path& file) override {
        Fail(Call::Status, file);
        return Disk::StatusOf(file);
    }

private:
    void Fail(Call made, const Path& file) {
        // The file is compared by name without its folder, and each failure uses up one of the
        // times before it is thrown.
        if (made == call && file.filename() == name && times > 0) {
            --times;
            throw std::system_error(std::make_error_code(std::errc::io_error), file.string());
        }
    }

    std::string name;
    int times;
    Call call;
};

/// A disk with room for the game's files but none for copies of damaged ones.
class NoRoomForCopies : public Disk {
public:
    void Write(const Path& file, std::string_view bytes, std::uintmax_t mostBytes) override {
        if (file.filename().string().find(".bad-") != std::string::npos)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        Disk::Write(file, bytes, mostBytes);
    }
};

class DataService : public WorldFixture {
protected:
    // The disk has to be provided after the relaunch, which makes a new world, and before the
    // manager is placed, which reads the files. Without an argument the new world uses its
    // ordinary disk, so a plain Restart also ends an earlier fault.
    void Restart(std::shared_ptr<Disk> disk = nullptr) {
        Relaunch();
        if (disk)
            world->Provide<Disk>(std::move(disk));
        data = PlaceDataManager();
    }

    // Ordered JSON keeps the members as the file has them, so callers check the order of the
    // fields and not just their names. An empty pointer means the whole document.
    std::vector<std::string> KeysOf(const std::string& file, const std::string& pointer = "") const {
        const Json object = Json::parse(ReadFile(file)).at(Json::json_pointer(pointer));
        std::vector<std::string> keys;
        for (const auto& member : object.items())
            keys.push_back(member.key());
        return keys;
    }

    template <class Item>
    static std::vector<int> IdsOf(const std::vector<Item*>& items) {
        std::vector<int> ids;
        std::ranges::transform(items, std::back_inserter(ids), &Item::Id);
        return ids;
    }

    /// Every file in the data folder with what it holds.
    std::map<std::string, std::string> StoredFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            files[entry.path().filename().string()] = ReadFile(entry.path().filename().string());
        return files;
    }

    void StoreRank(float rank) {
        // Setting the live value stores nothing until the player data is saved.
        data->playerData.CurrentRank = rank;
        data->SavePlayerData();
    }

    // The initialiser runs once the base fixture is ready, so each test body begins after a first
    // launch that has already written its files.
    Ref<DataManager> data = PlaceDataManager();
};

TEST_F(DataService, AFirstLaunchWritesTheSixFilesAndTheRecord) {
    EXPECT_THAT(KeysOf("savePlayer.json"),
                ElementsAre("Team", "Gold", "CurrentRank", "RankIcons", "PlayerGunSelected", "PlayerSelectedSkin",
                            "PlayerSelectedGBot", "MapSelected", "MusicOn", "SoundOn", "VibrateOn", "ScrollVal"));
    const auto skin =
        ElementsAre("Id", "Txture", "Unlock", "ArType", "Price", "TotalAds", "CurrentAds", "SkinSprite", "ArRank");
    EXPECT_THAT(KeysOf("saveSkin.json", "/SkWrapper/0"), skin);
    EXPECT_THAT(KeysOf("saveBaseSkin.json", "/SkBaseWrapper/5"), skin);
    const auto gloomer = ElementsAre("Id", "Img", "Unlock", "ArType", "Price", "TotalAds", "CurrentAds", "ArRank",
                                     "Damage", "SoundName");
    EXPECT_THAT(KeysOf("saveGBot.json", "/GBossWrapper/0"), gloomer);
    EXPECT_THAT(KeysOf("saveBaseGBot.json", "/GBotBaseWrpper/11"), gloomer);
    EXPECT_THAT(
        KeysOf("saveBaseReward.json", "/ReBaseWrapper/0"),
        ElementsAre("RewardSprite", "IconRank", "type", "Gold", "TotalRank", "Rank", "IdData", "Unlock", "IsObtain"));
    EXPECT_THAT(
        ReadFile("savePlayer.json"),
        testing::HasSubstr(R"("PlayerGunSelected":{"instanceID":0},"PlayerSelectedSkin":{"instanceID":20000})"));
    // The music switch lives in the preferences: the file's flag stays false whatever the sound.
    EXPECT_THAT(ReadFile("savePlayer.json"), testing::HasSubstr(R"("MusicOn":false,"SoundOn":true,)"));
    EXPECT_THAT(ReadFile("saveBaseSkin.json"), testing::HasSubstr(R"("Unlock":false,"ArType":1,"Price":400,)"));

    PlayerModel expected;
    // A new player's record holds gun 0 alone, already unlocked and with no ads counted.
    expected.unlockedGun = {{0, true, 0, 0}};
    EXPECT_EQ(SaveUtility::LoadGameData(), expected);
}

TEST_F(DataService, ARelaunchRestoresGoldRankAndUnlocks) {
    data->AddGold(650);
    StoreRank(137.5f);
    data->UnlockGunByCoin(6);
    data->SetGloomerAds(ThreeAdGloomer, 2);
    data->GetUnlockGloomer(7);
    data->GetUnlockGloomer(4);
    data->GetUnlockHumanSkins(2);
    // While the game runs, the list keeps the order of unlocking. After the restart it is built in
    // the order of ids, so 7 and 4 change places.
    EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0, 7, 4));

    Restart();
    // A fresh start has 100 gold and 650 were added. Unlocking the gun by coin took nothing, so
    // paying is left to the caller.
    EXPECT_EQ(data->playerData.Gold, 750);
    EXPECT_EQ(data->playerData.CurrentRank, 137.5f);
    EXPECT_TRUE(data->playerModel.OwnsGun(6));
    EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0, 4, 7));
    EXPECT_THAT(IdsOf(data->listHumanSkinsUnlocked.SkinList), ElementsAre(0, 2));
    EXPECT_EQ(data->FindGloomer(ThreeAdGloomer)->CurrentAds, 2);
    EXPECT_EQ(SaveGameManager::Ins().LoadSkinData()->SkWrapper.at(1).SkinSprite, data->FindSkin(2)->Skin);
}

TEST_F(DataService, TheSecondRewardFileKeepsItsCardsWithTheirPictures) {
    SaveGameManager& files = SaveGameManager::Ins();
    // Unlike the other save files, this one is not written at first launch, so loading it gives an
    // empty result until something is saved.
    EXPECT_FALSE(files.LoadRewardData());
    const RewardData& card = data->rewardDataList.RewardDataList.at(1);
    files.SaveRewardData({{card}});
    EXPECT_THAT(KeysOf("saveReward.json"), ElementsAre("ReWrapper"));
    EXPECT_EQ(files.LoadRewardData().value().ReWrapper.at(0).RewardSprite, card.RewardSprite);
}

TEST_F(DataService, AdsCountTowardsAGunWithOneEntryForIt) {
    // The first two ads leave the gun locked, the third opens it, and the fourth is still counted.
    for (const bool owned : {false, false, true, true}) {
        data->UnlockGunByAds(ThreeAdGun);
        EXPECT_EQ(SaveUtility::LoadGameData().OwnsGun(ThreeAdGun), owned);
    }
    // The gun is already owned, so this must not add a second entry. Its one entry shows 3 ads
    // needed and 4 counted, and gun 7, opened at once, shows 2 of 2.
    data->UnlockGunByCoin(ThreeAdGun);
    data->UnlockGunByAdsImediately(7);
    EXPECT_THAT(SaveUtility::LoadGameData().unlockedGun,
                ElementsAre(GunModel{0, true, 0, 0}, GunModel{ThreeAdGun, true, 3, 4}, GunModel{7, true, 2, 2}));
}

TEST_F(DataService, UnknownAndRepeatedUnlocksChangeNothing) {
    const PlayerModel before = data->playerModel;
    // This text is no valid save, so any write during the calls below would show up as a
    // difference.
    for (const char* file : Files)
        WriteFile(file, "untouched");
    for (const int id : {-1, 99}) {
        data->UnlockGunByCoin(id);
        data->UnlockGunByAds(id);
        data->UnlockGunByAdsImediately(id);
        data->GetUnlockGloomer(id);
        data->GetUnlockHumanSkins(id);
        data->GetUnlockHumanBot(id);
    }
    data->GetUnlockGloomer(0);
    data->GetUnlockHumanSkins(0);

    // Six calls for each of the two unknown ids make 12 errors. Unlocking an item that is already
    // owned is thus ignored without an error.
    EXPECT_EQ(log.TakeErrors("to unlock"), 12);
    EXPECT_EQ(data->playerModel, before);
    for (const char* file : Files)
        EXPECT_EQ(ReadFile(file), "untouched");
}

TEST_F(DataService, MapProgressSurvivesAChangeOfTheCatalogue) {
    // The stored maps include number 42, which the catalogue lacks, and just two of the nine it
    // has. GetMapData drops the former, keeps the state of maps 3 and 0, adds the rest and saves
    // the result.
    data->playerModel.playerMapdata = {{42, true, true, true}, {3, true, true, false}, {0, false, false, true}};
    EXPECT_EQ(data->GetMapData().size(), 9u);

    PlayerModel stored = SaveUtility::LoadGameData();
    EXPECT_EQ(stored.playerMapdata.size(), 9u);
    EXPECT_TRUE(stored.FindMap(0)->Won);
    EXPECT_TRUE(stored.FindMap(3)->Unlock);
    EXPECT_FALSE(stored.FindMap(42));
}

TEST_F(DataService, BadgeAndTrackPositionFollowTheStoredRank) {
    // An edge belongs to the step below it: 500 still gives position 0 and 500.5 gives 0.425,
    // while 1775 gives 0.862 and 1775.5 gives 1. Ranks below zero count as the lowest.
    const std::tuple<float, const char*, float> cases[] = {
        {-5, "0", 0},          {24, "0", 0},         {25, "1", 0},         {500, "6", 0},
        {500.5f, "6", 0.425f}, {1000, "11", 0.425f}, {1775, "16", 0.862f}, {1775.5f, "16", 1}};
    for (const auto& [rank, badge, position] : cases) {
        StoreRank(rank);
        // The live rank is changed without saving, to show that badge and position come from the
        // stored one.
        data->playerData.CurrentRank = 9999;
        EXPECT_EQ(data->GetPlayerRankIcon().Path(), std::string("sprites/ranks/") + badge) << rank;
        EXPECT_EQ(data->RewardPosition(), position) << rank;
    }

    // With a gap between two bands, a rank on the lower edge of a band is in none and shows the first badge.
    data->rankDataList.RankListData = {{10, 20, Sprite("sprites/ranks/3")}, {30, 40, Sprite("sprites/ranks/4")}};
    // 20 is an upper edge and so inside the first band, whereas 41 lies above both bands and falls
    // back to the first badge as 30 does.
    const std::pair<float, const char*> gapped[] = {{20, "3"}, {30, "3"}, {30.5f, "4"}, {40, "4"}, {41, "3"}};
    for (const auto& [rank, badge] : gapped) {
        StoreRank(rank);
        EXPECT_EQ(data->GetPlayerRankIcon().Path(), std::string("sprites/ranks/") + badge) << rank;
    }
}

TEST_F(DataService, ADamagedFileIsKeptAsideAndCostsOnlyItself) {
    data->UnlockGunByCoin(6);
    // The three kinds of damage are a text that breaks off, a root of the wrong type, and a good
    // object without the members it needs.
    for (const char* damage : {"{\"Gold\":12", "[]", "{}"}) {
        for (const std::string file : Files) {
            // The restored file can be compared with the one before the damage because this test
            // changed nothing but a gun, which is kept in the record.
            const std::string fresh = ReadFile(file);
            WriteFile(file, damage);
            Restart();
            EXPECT_EQ(log.TakeErrors(file), 1) << damage;
            EXPECT_EQ(ReadFile(file), fresh);
            EXPECT_EQ(ReadFile(file + ".bad-1"), damage);
            // With the copy removed, the next round's copy is number 1 again.
            Storage::Delete(file + ".bad-1");
        }
    }
    EXPECT_TRUE(data->playerModel.OwnsGun(6));
}

TEST_F(DataService, ADamagedListOfUnlockedSkinsIsRebuiltFromTheFullOne) {
    data->GetUnlockHumanSkins(2);
    WriteFile("saveSkin.json", R"({"SkWrapper":[{"Id":0,"ArType":77}]})");
    Restart();
    EXPECT_EQ(log.TakeErrors("SkWrapper[0].ArType"), 1);
    // Skins 0 and 2 are back, since the full list also notes which skins are unlocked.
    EXPECT_EQ(SaveGameManager::Ins().LoadSkinData()->SkWrapper.size(), 2u);
}

TEST_F(DataService, ADamagedFullListNeverCostsTheGoodListOfUnlocked) {
    data->GetUnlockHumanSkins(1);
    data->GetUnlockHumanSkins(2);
    data->GetUnlockGloomer(ThreeAdGloomer);
    for (const std::string base : {"saveBaseSkin.json", "saveBaseGBot.json"}) {
        SCOPED_TRACE(base);
        // Each full list is paired with its list of unlocked items, the source from which it must
        // be restored.
        const std::string unlocked = base == "saveBaseSkin.json" ? "saveSkin.json" : "saveGBot.json";
        const std::string whole = ReadFile(base);
        const std::string kept = ReadFile(unlocked);
        // Half a file cannot be parsed, so nothing in it is of use to the rebuilding.
        WriteFile(base, whole.substr(0, whole.size() / 2));
        Restart();
        EXPECT_EQ(log.TakeErrors(base), 1);
        EXPECT_EQ(ReadFile(unlocked), kept);
        EXPECT_EQ(ReadFile(base), whole) << "rebuilt from the list of unlocked";
        EXPECT_THAT(IdsOf(data->listHumanSkinsUnlocked.SkinList), ElementsAre(0, 1, 2));
        EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0, ThreeAdGloomer));
        Storage::Delete(base + ".bad-1");
    }
}

TEST_F(DataService, ADamagedFileWhoseCopyCannotBeWrittenIsLeftAlone) {
    data->AddGold(1134);
    data->GetUnlockHumanSkins(2);
    for (const std::string file : Files) {
        SCOPED_TRACE(file);
        const std::string whole = ReadFile(file);
        // Dropping the last character removes the closing brace, which is enough to make the file
        // unreadable as JSON.
        const std::string damaged = whole.substr(0, whole.size() - 1);
        WriteFile(file, damaged);
        Restart(std::make_shared<NoRoomForCopies>());
        EXPECT_EQ(log.TakeErrors("no copy of it could be written"), 1);
        EXPECT_GE(log.TakeErrors("No space left"), 1);
        // The snapshot is taken after the start, so it contains whatever the start itself wrote
        // and differs later only through the changes below.
        const std::map<std::string, std::string> before = StoredFiles();

        // A change that would write over it fails whole, and the live data goes back to what is stored.
        const int gold = data->playerData.Gold;
        // The change must be opened before the calls it covers. Together these touch all six
        // files, so the held one is among them in every round, and its refusal must undo the
        // others as well.
        PlayerDataChange change;
        data->AddGold(-100);
        data->GetUnlockHumanSkins(3);
        data->GetUnlockGloomer(ThreeAdGloomer);
        SaveGameManager::Ins().SaveBaseRewardData({data->rewardDataList.RewardDataList});
        EXPECT_FALSE(change.Commit());
        EXPECT_GE(log.TakeErrors("could not be read in this run"), 1);
        EXPECT_TRUE(StoredFiles() == before) << "nothing is written, over it or beside it";
        EXPECT_EQ(data->playerData.Gold, gold);
        EXPECT_FALSE(data->FindSkin(3)->Unlock);
        EXPECT_FALSE(data->FindGloomer(ThreeAdGloomer)->Unlock);

        // With room again, the copy is written before the file starts afresh.
        Restart();
        EXPECT_EQ(log.TakeErrors(file), 1);
        EXPECT_EQ(ReadFile(file + ".bad-1"), damaged);
        Storage::Delete(file + ".bad-1");
        // The good content is put back so that the next file is tested with the rest intact.
        WriteFile(file, whole);
        Restart();
    }
}

TEST_F(DataService, AFileThatCannotBeReadCostsNothingAtTheNextStart) {
    data->AddGold(1134);
    StoreRank(77);
    data->UnlockGunByCoin(6);
    data->GetUnlockHumanSkins(2);
    data->GetUnlockGloomer(7);
    data->playerModel.gachaTime = 3;
    data->SaveGameData();
    Preferences::SetInt("Vibration", 0);
    // This snapshot holds non-default values throughout, so a file replaced by a fresh one could
    // not pass unnoticed.
    const std::map<std::string, std::string> stored = StoredFiles();

    for (const auto call : {UnreadableFile::Call::Read, UnreadableFile::Call::Status})
        for (const std::string file : {"savePlayer.json", "saveSkin.json", "saveBaseSkin.json", "saveGBot.json",
                                       "saveBaseGBot.json", "saveBaseReward.json", "prefs.json"}) {
            SCOPED_TRACE(file + (call == UnreadableFile::Call::Read ? ", its read" : ", its status"));
            // A read that fails once costs nothing even in that run.
            Restart(std::make_shared<UnreadableFile>(file, 1, call));
            EXPECT_FALSE(Storage::Held(file));
            EXPECT_EQ(data->playerData.Gold, 1234);
            EXPECT_TRUE(StoredFiles() == stored);

            Restart(std::make_shared<UnreadableFile>(file, std::numeric_limits<int>::max(), call));
            EXPECT_GE(log.TakeErrors("Cannot read"), 1);
            EXPECT_TRUE(Storage::Held(file));
            // Until the next start the screens show a fresh start's gold and rank, and no change can be stored over it.
            if (file == "savePlayer.json")
                EXPECT_EQ(data->playerData.Gold, 100);
            // As well as the save files, the change touches the record through gun 8 and the
            // preferences through the vibration switch, so it meets the unreadable file whichever
            // one it is.
            PlayerDataChange change;
            data->AddGold(-50);
            data->UnlockGunByCoin(8);
            data->GetUnlockHumanSkins(3);
            data->GetUnlockGloomer(ThreeAdGloomer);
            SaveGameManager::Ins().SaveBaseRewardData({data->rewardDataList.RewardDataList});
            Preferences::SetInt("Vibration", 1);
            EXPECT_FALSE(change.Commit());
            EXPECT_GE(log.TakeErrors("could not be read in this run"), 1);
            // The count is ignored here, since the commit may or may not have logged further
            // failed reads.
            log.TakeErrors("Cannot read");
            EXPECT_TRUE(StoredFiles() == stored);

            // An ordinary disk is back, so the old values must return and the refused ones, such
            // as gun 8, must not appear.
            Restart();
            EXPECT_TRUE(StoredFiles() == stored);
            EXPECT_EQ(data->playerData.Gold, 1234);
            EXPECT_EQ(data->playerData.CurrentRank, 77);
            EXPECT_TRUE(data->playerModel.OwnsGun(6));
            EXPECT_FALSE(data->playerModel.OwnsGun(8));
            EXPECT_EQ(data->playerModel.gachaTime, 3);
            EXPECT_THAT(IdsOf(data->listHumanSkinsUnlocked.SkinList), ElementsAre(0, 2));
            EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0, 7));
            EXPECT_EQ(Preferences::GetInt("Vibration", 1), 0);
        }
}

TEST_F(DataService, TakingBackWhatNoFileHoldsShowsAFreshStart) {
    // A first launch on a full disk stores nothing; what the run then changes is taken back to a fresh start.
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        std::filesystem::remove(entry.path());
    Restart(std::make_shared<FaultyDisk>(0, FaultyDisk::Fault::Stop));
    EXPECT_GE(log.TakeErrors("No space left"), 1);
    PlayerDataChange change;
    data->AddGold(500);
    StoreRank(300);
    data->UnlockGunByCoin(6);
    data->GetUnlockHumanSkins(2);
    data->GetUnlockGloomer(7);
    data->SetGloomerAds(ThreeAdGloomer, 2);
    // No file holds an earlier state to go back to, so the live data returns to a fresh start's
    // values, down to the ads counted for a gloomer.
    EXPECT_FALSE(change.Commit());
    EXPECT_GE(log.TakeErrors("No space left"), 1);
    EXPECT_EQ(data->playerData.Gold, 100);
    EXPECT_EQ(data->playerData.CurrentRank, 0);
    EXPECT_THAT(data->playerModel.unlockedGun, ElementsAre(GunModel{0, true, 0, 0}));
    EXPECT_THAT(IdsOf(data->listHumanSkinsUnlocked.SkinList), ElementsAre(0));
    EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0));
    EXPECT_EQ(data->FindGloomer(ThreeAdGloomer)->CurrentAds, 0);

    // With room again, the next write of the record stores the fresh one, not what was taken back.
    world->Provide<Disk>(std::make_shared<Disk>());
    data->SaveGameData();
    EXPECT_FALSE(SaveUtility::LoadGameData().OwnsGun(6));
}

TEST_F(DataService, ValuesOutOfRangeCostOnlyThemselves) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"savePlayer.json", R"({"Gold":-1000,"CurrentRank":0})", "Gold -1000 is out of range"},
        {"savePlayer.json", R"({"Gold":5,"CurrentRank":-3.5})", "CurrentRank -3.5 is out of range"},
        {"saveSkin.json", R"({"SkWrapper":[{"Id":0},{"Id":99},{"Id":1},{"Id":98},{"Id":97}]})",
         "no item 99 in the catalogue; the entry is left out (and 2 more like it)"},
        {"saveGBot.json", R"({"GBossWrapper":[{"Id":-7},{"Id":0}]})", "no item -7"},
        {"saveBaseGBot.json", R"({"GBotBaseWrpper":[{"Unlock":true},{"TotalAds":2,"CurrentAds":40}]})",
         "CurrentAds 40 is out of range"},
        {"saveBaseReward.json", R"({"ReBaseWrapper":[{"type":1,"IdData":500},{"type":0,"Gold":-9}]})", "item 500"},
    };
    for (const auto& [file, content, complaint] : cases) {
        SCOPED_TRACE(content);
        WriteFile(file, content);
        // Messages from earlier rounds are dropped, so the one counted below comes from this
        // start.
        log.Clear();
        Restart();
        EXPECT_EQ(log.Count(complaint), 1);
        EXPECT_FALSE(Storage::Exists(std::string(file) + ".bad-1")) << "the rest of the file is good";
    }
    SaveGameManager& files = SaveGameManager::Ins();
    // The second content replaced the first in this file, so its good gold of 5 is kept while the
    // negative rank becomes 0.
    EXPECT_EQ(files.LoadPlayerData()->Gold, 5);
    EXPECT_EQ(files.LoadPlayerData()->CurrentRank, 0);
    EXPECT_EQ(data->playerData.Gold, 5);
    EXPECT_EQ(files.LoadSkinData()->SkWrapper.size(), 2u);
    EXPECT_EQ(files.LoadGBotData()->GBossWrapper.size(), 1u);
    // The 40 ads are brought down to the 2 that the item needs at most.
    EXPECT_EQ(files.LoadBaseGBotData()->GBotBaseWrpper.at(1).CurrentAds, 2);
    const auto track = files.LoadBaseRewardData()->ReBaseWrapper;
    // A card is known by its place, so a bad one may not be left out as a skin is, or those after
    // it would shift. It takes its reward from the catalogue instead, and negative gold becomes 0.
    ASSERT_EQ(track.size(), 2u) << "cards count by position";
    EXPECT_EQ(track[0].IdData, data->rewardDataList.RewardDataList.at(0).IdData);
    EXPECT_EQ(track[1].Gold, 0);
}

TEST_F(DataService, ADamagedRecordIsKeptAsideAndStartsAfresh) {
    data->AddGold(50);
    for (const char* damage : {"not Base64!", "Zm9vYmFy"}) {
        // The record is a string in the preferences, so its copy goes to a file named
        // progress.txt.bad-1 and the other preferences need no replacing.
        Preferences::SetString(Storage::PackageIdentifier, damage);
        Restart();
        EXPECT_EQ(log.TakeErrors("progress record is damaged"), 1);
        EXPECT_EQ(ReadFile("progress.txt.bad-1"), damage);
        EXPECT_TRUE(SaveUtility::LoadGameData().OwnsGun(0));
        // Gold is kept in a save file, so the damaged record does not cost the 50 added to the
        // first 100.
        EXPECT_EQ(data->playerData.Gold, 150);
        Storage::Delete("progress.txt.bad-1");
    }

    // Without room for its copy, nothing replaces it in that run.
    Preferences::SetString(Storage::PackageIdentifier, "not Base64!");
    const std::string damaged = ReadFile("prefs.json");
    Restart(std::make_shared<NoRoomForCopies>());
    EXPECT_EQ(log.TakeErrors("no copy of it could be written"), 1);
    EXPECT_GE(log.TakeErrors("No space left"), 1);
    // Unlocking a gun writes the record, which is held in this run, so the write must be refused
    // and the preferences must stay as they were.
    data->UnlockGunByCoin(6);
    EXPECT_GE(log.TakeErrors("could not be read in this run"), 1);
    EXPECT_EQ(ReadFile("prefs.json"), damaged);
    Restart();
    EXPECT_EQ(log.TakeErrors("progress record is damaged"), 1);
    EXPECT_EQ(ReadFile("progress.txt.bad-1"), "not Base64!");
}

TEST_F(DataService, FilesOfOtherCataloguesAreReadAsFarAsTheyFit) {
    Json skins = Json::parse(ReadFile("saveBaseSkin.json"));
    // Skin 1 is unlocked in the full list alone, and the start must carry it over to the list of
    // unlocked ones.
    skins["SkBaseWrapper"][1]["Unlock"] = true;
    // No picture answers to this number, so the sprite is expected to load empty while the rest of
    // the entry is kept.
    skins["SkBaseWrapper"][1]["SkinSprite"]["instanceID"] = 12345;
    // The catalogue has no skin 6, so this entry is left out although it is marked as unlocked.
    skins["SkBaseWrapper"].push_back({{"Id", 6}, {"Unlock", true}, {"Sparkles", 3}});
    WriteFile("saveBaseSkin.json", skins.dump());
    // The entries carry no ids and are matched by position, as gloomers 0 and 1. Those beyond the
    // end of this short list keep their catalogue values.
    WriteFile("saveBaseGBot.json", R"({"GBotBaseWrpper":[{"Unlock":true},{"Unlock":true}]})");
    WriteFile("savePlayer.json", "");

    // Restart cannot be used here, because the catalogue has to be changed after the relaunch and
    // before the manager reads it.
    Relaunch();
    // An item that the catalogue gives for free after the file was written is free, and on the unlocked list.
    Catalogues::Get().gloomers.Gloomers.back()->Unlock = true;
    data = PlaceDataManager();
    EXPECT_THAT(IdsOf(data->listHumanSkinsUnlocked.SkinList), ElementsAre(0, 1));
    EXPECT_THAT(IdsOf(data->listGloomerUnlocked.Gloomers), ElementsAre(0, 1, 11));
    EXPECT_FALSE(SaveGameManager::Ins().LoadBaseSkinData()->SkBaseWrapper[1].SkinSprite);
    // An empty player file counts as a fresh start, with 100 gold.
    EXPECT_EQ(SaveGameManager::Ins().LoadPlayerData()->Gold, 100);
}

} // namespace
} // namespace gloomers
