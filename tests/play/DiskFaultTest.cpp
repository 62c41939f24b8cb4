#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "match/data/SaveGameManager.h"
#include "screens/home/SpinController.h"
#include "support/FaultyDisk.h"
#include "support/HomeFixture.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace gloomers {
namespace {

using Fault = FaultyDisk::Fault;
using Files = std::map<std::string, std::string>;
using Json = nlohmann::json;

/// Whatever the player has earned or bought, as one value to compare.
struct Progress {
    int gold = 0;
    float rank = 0;
    std::set<int> guns;
    std::set<int> skins;
    std::set<int> gloomers;
    std::set<int> takenCards;
    std::set<int> wonMaps;
    int paidSpins = 0;

    bool operator==(const Progress&) const = default;

    /// What the player's data shows now.
    static Progress Of(DataManager& data) {
        Progress progress{data.playerData.Gold, data.playerData.CurrentRank};
        for (const GunModel& gun : data.playerModel.unlockedGun)
            if (gun.Unlock)
                progress.guns.insert(gun.Id);
        for (const PlayerSkin* skin : data.listHumanSkinsUnlocked.SkinList)
            progress.skins.insert(skin->Id);
        for (const Gloomer* gloomer : data.listGloomerUnlocked.Gloomers)
            progress.gloomers.insert(gloomer->Id);
        if (const auto track = SaveGameManager::Ins().LoadBaseRewardData())
            for (std::size_t i = 0; i < track->ReBaseWrapper.size(); ++i)
                if (track->ReBaseWrapper[i].IsObtain)
                    progress.takenCards.insert(static_cast<int>(i));
        for (const PlayerMapData& map : data.playerModel.playerMapdata)
            if (map.Won)
                progress.wonMaps.insert(map.MapID);
        progress.paidSpins = data.playerModel.gachaTime;
        return progress;
    }

    friend std::ostream& operator<<(std::ostream& out, const Progress& progress) {
        const auto list = [&](const char* name, const std::set<int>& ids) {
            out << " " << name << "[";
            for (const int id : ids)
                out << id << " ";
            out << "]";
        };
        out << "gold " << progress.gold << " rank " << progress.rank;
        list("guns", progress.guns);
        list("skins", progress.skins);
        list("gloomers", progress.gloomers);
        list("cards", progress.takenCards);
        list("won", progress.wonMaps);
        return out << " spins " << progress.paidSpins;
    }
};

/// The changes that write several files, with each of their file operations going wrong in turn.
class PlayDiskFaults : public HomeFixture, public testing::WithParamInterface<Fault> {
protected:
    Files SaveFiles() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            if (entry.path().extension() == ".json")
                files[entry.path().filename()] = ReadFile(entry.path().filename().string());
        return files;
    }

    /// The ids that a list of unlocked items holds, and those that its full list marks as unlocked.
    std::pair<std::set<int>, std::set<int>> ListsOf(const std::string& unlocked, const std::string& whole) const {
        std::set<int> listed;
        for (const Json& entry : Json::parse(ReadFile(unlocked)).begin()->get<std::vector<Json>>())
            listed.insert(entry.value("Id", -1));
        std::set<int> marked;
        const auto all = Json::parse(ReadFile(whole)).begin()->get<std::vector<Json>>();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].value("Unlock", false))
                marked.insert(all[i].value("Id", -1));
        return {listed, marked};
    }

    /// `arrange` leads up to `act`, whose file operations are the ones that go wrong. At each, the files must whole,
    /// agree with each other, and hold either all of the change or none of it, and what the game showed afterwards
    /// must be what they hold.
    /// The player is told of a change that was not stored, as it ends unless `toldAtOnce` is false.
    void BreakEachOperation(const std::function<void()>& arrange, const std::function<void()>& act,
                            bool toldAtOnce = true) {
        SetGold(5000);
        Data().SaveGameData();
        const Files start = SaveFiles();
        const auto run = [&](const std::shared_ptr<FaultyDisk>& disk) {
            Quit();
            for (const auto& [name, bytes] : start)
                WriteFile(name, bytes);
            Restart();
            arrange();
            RememberVersions();
            const Progress before = Progress::Of(Data());
            world->Provide<Disk>(disk);
            act();
            told = ui.IsShown("SaveFailed");
            return std::pair{before, Progress::Of(Data())};
        };

        // A run without a fault shows every content that a file may rightly have.
        const auto sound = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), GetParam());
        sound->onOperation = [this] { RememberVersions(); };
        const auto [none, all] = run(sound);
        RememberVersions();
        const auto whole = versions;
        ASSERT_GE(sound->Operations(), 2);
        ASSERT_NE(none, all) << "the change changes nothing";

        for (int faultAt = 0; faultAt < sound->Operations(); ++faultAt) {
            SCOPED_TRACE(faultAt);
            const Progress shown = run(std::make_shared<FaultyDisk>(faultAt, GetParam())).second;
            Quit();
            EXPECT_GE(log.TakeErrors("No space left"), 1) << "a failure went unreported";
            // The next start finishes or drops what a stop interrupted, before anything reads the files.
            Relaunch();
            Storage::List();
            for (const auto& [name, bytes] : SaveFiles())
                EXPECT_TRUE(whole.at(name).contains(bytes)) << name << " holds " << bytes;
            for (const auto& [unlocked, full] :
                 {std::pair{"saveSkin.json", "saveBaseSkin.json"}, {"saveGBot.json", "saveBaseGBot.json"}}) {
                const auto [listed, marked] = ListsOf(unlocked, full);
                EXPECT_EQ(listed, marked) << unlocked << " and " << full << " disagree";
            }
            Restart(); // Anything that does not load is an error in the log.
            const Progress stored = Progress::Of(Data());
            EXPECT_TRUE(stored == none || stored == all) << "half a change: " << stored;
            EXPECT_EQ(stored, shown) << "the game showed what was not stored";
            EXPECT_TRUE(told || stored != none || !toldAtOnce) << "the player was not told";
        }
    }

    void RememberVersions() {
        for (const auto& [name, bytes] : SaveFiles())
            versions[name].insert(bytes);
    }

    std::map<std::string, std::set<std::string>> versions;
    bool told = false;

    static constexpr int GloomerSlot = 3;

    /// Opens the wheel, turned so that its next spin, of about 992 degrees, ends in the middle of a gloomer's slot.
    const std::function<void()> openWheel = [this] {
        Tap("WheelButton");
        ui.WaitFor("SpinAd");
        ui.Find("Disc").GetTransform().SetLocalEulerAngles({0, 0, GloomerSlot * 45 + 22.5f - 992});
    };

    void WaitForTheWheel() {
        const Ref<SpinController> wheel = ui.Find("Wheel").GetComponent<SpinController>();
        ASSERT_TRUE(wheel->IsSpinning());
        ASSERT_TRUE(RunUntil([&] { return !wheel->IsSpinning(); }, 20));
        EXPECT_EQ(log.TakeErrors(fmt::format("Wheel stopped on slot: {}", GloomerSlot)), 1);
    }
};

TEST_P(PlayDiskFaults, AGunPurchaseLandsWhole) {
    BreakEachOperation([&] { Tap("ShopButton"); }, [&] { Tap("Big Bark/Buy"); });
}

TEST_P(PlayDiskFaults, ASkinPurchaseLandsWhole) {
    const auto openSkins = [&] {
        Tap("ShopButton");
        Tap("SkinsTab");
        Tap("Skins/Next");
        ui.Wait(2);
    };
    BreakEachOperation(openSkins, [&] { Tap("Ranger/Buy"); });
}

TEST_P(PlayDiskFaults, AGloomerPurchaseLandsWhole) {
    const auto openGloomers = [&] {
        Tap("ShopButton");
        Tap("GloomersTab");
    };
    BreakEachOperation(openGloomers, [&] { Tap("Molar/Buy"); });
}

TEST_P(PlayDiskFaults, ARankCardLandsWhole) {
    const auto openTrack = [&] {
        SetRank(200);
        Tap("RewardsButton");
    };
    BreakEachOperation(openTrack, [&] { Tap("Card2/Take"); }); // A gloomer.
}

/// Turns the wheel by the button `spin` and waits for it to stand still on a gloomer.
TEST_P(PlayDiskFaults, AWheelPrizeLandsWhole) {
    BreakEachOperation(
        openWheel,
        [&] {
            TapAndWatch("SpinAd", "btn_watchads_freespin");
            WaitForTheWheel();
        },
        /*toldAtOnce=*/false); // The notice has faded when the wheel stands still.
}

TEST_P(PlayDiskFaults, APaidSpinLandsWithItsPrize) {
    // The price, the count of paid spins and the prize land together: never gold spent for nothing.
    BreakEachOperation(
        openWheel,
        [&] {
            Tap("SpinGold");
            WaitForTheWheel();
        },
        /*toldAtOnce=*/false);
}

TEST_P(PlayDiskFaults, TheEndOfAMatchLandsWhole) {
    const auto startMatch = [&] {
        Scenes::Current().LoadNow("ToyTown");
        Step(4);
    };
    BreakEachOperation(startMatch, [&] {
        MatchFixture::KillAll(CharacterType::AIMonster);
        ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Win"); }));
    });
}

INSTANTIATE_TEST_SUITE_P(, PlayDiskFaults, testing::Values(Fault::Failure, Fault::Stop),
                         [](const auto& info) { return info.param == Fault::Stop ? "Stop" : "Failure"; });

} // namespace
} // namespace gloomers
