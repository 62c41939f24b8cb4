#include "engine/scene/Scenes.h"
#include "support/FaultyDisk.h"
#include "support/HomeFixture.h"

#include <map>
#include <set>

namespace gloomers {
namespace {

using Fault = FaultyDisk::Fault;
using Files = std::map<std::string, std::string>;

/// A purchase and a match's end, with each of their file operations going wrong in turn.
class PlayDiskFaults : public HomeFixture, public testing::WithParamInterface<Fault> {
protected:
    Files SaveFiles() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            if (entry.path().extension() == ".json")
                files[entry.path().filename()] = ReadFile(entry.path().filename().string());
        return files;
    }

    /// `arrange` leads up to `act`, whose writes are the ones that go wrong.
    void BreakEachOperation(const std::function<void()>& arrange, const std::function<void()>& act) {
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
            world->Provide<Disk>(disk);
            act();
        };

        // A run without a fault shows every content that a file may rightly have.
        const auto sound = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), GetParam());
        sound->onOperation = [this] { RememberVersions(); };
        run(sound);
        RememberVersions();
        const auto whole = versions;
        ASSERT_GE(sound->Operations(), 6);

        for (int faultAt = 0; faultAt < sound->Operations(); ++faultAt) {
            SCOPED_TRACE(faultAt);
            run(std::make_shared<FaultyDisk>(faultAt, GetParam()));
            Quit();
            EXPECT_GE(log.TakeErrors("No space left"), 1) << "a failure went unreported";
            for (const auto& [name, bytes] : SaveFiles())
                EXPECT_TRUE(whole.at(name).contains(bytes)) << name << " holds " << bytes;
            Restart(); // Anything that does not load is an error in the log.
            EXPECT_GE(Player().Gold, 0);
        }
    }

    void RememberVersions() {
        for (const auto& [name, bytes] : SaveFiles())
            versions[name].insert(bytes);
    }

    std::map<std::string, std::set<std::string>> versions;
};

TEST_P(PlayDiskFaults, APurchaseLeavesEveryFileWhole) {
    BreakEachOperation([&] { Tap("ShopButton"); }, [&] { Tap("Big Bark/Buy"); });
}

TEST_P(PlayDiskFaults, TheEndOfAMatchLeavesEveryFileWhole) {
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
