#include "engine/storage/Storage.h"

#include "engine/storage/Preferences.h"
#include "support/FaultyDisk.h"
#include "support/WorldFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace gloomers {
namespace {

namespace fs = std::filesystem;
using Fault = FaultyDisk::Fault;

using StorageFiles = WorldFixture;
using StoragePreferences = WorldFixture;

TEST_F(StorageFiles, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(Storage::Write("/save.json", "old"));
    for (int step = 0; step < 3; ++step) {
        world->Provide<Disk>(std::make_shared<FaultyDisk>(step, FaultyDisk::Fault::Failure));
        EXPECT_FALSE(Storage::Write("/save.json", "new content"));
        EXPECT_EQ(Storage::Read("save.json"), "old");
        EXPECT_THAT(Storage::List(), testing::ElementsAre("save.json"));
        EXPECT_EQ(log.TakeErrors("No space left"), 1);
    }
}

TEST_F(StorageFiles, NamesCannotLeaveTheDataFolder) {
    EXPECT_FALSE(Storage::Write("a/../../escaped", "x"));
    EXPECT_EQ(log.TakeErrors("outside the data folder"), 1);
}

TEST_F(StorageFiles, OnlyRegularFilesOfABoundedSizeAreRead) {
    // Each must be refused at once: a FIFO would block a plain open for ever, and /dev/zero never ends.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"oversized", [&](const fs::path&) { WriteFile("savePlayer.json", std::string(Disk::MostBytes + 1, ' ')); }},
    };
    ::alarm(60); // Fails the run, rather than hanging it, if something blocks.
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        fs::remove_all(dataFolder / "savePlayer.json");
        fs::remove_all(dataFolder / "savePlayer.json.bad-1");
        make(dataFolder / "savePlayer.json");
        const auto made = fs::symlink_status(dataFolder / "savePlayer.json").type();
        Relaunch();

        EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
        EXPECT_EQ(log.TakeErrors("is kept as savePlayer.json.bad-1"), 1);
        EXPECT_EQ(fs::symlink_status(dataFolder / "savePlayer.json.bad-1").type(), made);
        EXPECT_TRUE(Storage::Write("savePlayer.json", "{}"));
        EXPECT_EQ(ReadFile("savePlayer.json"), "{}");
    }
    ::alarm(0);
}

TEST_F(StorageFiles, AFileThatCouldNotBeMovedAsideIsNotReplacedUnseen) {
    WriteFile("savePlayer.json", std::string(Disk::MostBytes + 1, '{'));
    world->Provide<Disk>(std::make_shared<FaultyDisk>(0, Fault::Failure)); // The move aside fails.
    EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
    EXPECT_EQ(log.TakeErrors("savePlayer.json"), 2);

    ASSERT_TRUE(Storage::Write("savePlayer.json", "{}"));
    EXPECT_EQ(ReadFile("savePlayer.json"), "{}");
    EXPECT_EQ(ReadFile("savePlayer.json.bad-1").size(), Disk::MostBytes + 1);
}

/// One change of three files: two written and one deleted.
class StorageChange : public WorldFixture {
protected:
    void Arrange() {
        Quit();
        for (const auto& entry : fs::directory_iterator(dataFolder))
            fs::remove_all(entry.path());
        for (const char* name : {"a.json", "b.json", "c.json"})
            WriteFile(name, "old");
        Relaunch();
    }

    /// Lands the change, and says whether Commit said it did.
    bool Act() {
        Storage::Change change;
        EXPECT_TRUE(Storage::Write("/a.json", "new a"));
        EXPECT_TRUE(Storage::Write("b.json", "new b"));
        EXPECT_TRUE(Storage::Delete("c.json"));
        return change.Commit();
    }

    static bool HasAll() {
        return Storage::Read("a.json") == "new a" && Storage::Read("b.json") == "new b" && !Storage::Exists("c.json");
    }
    static bool HasNone() {
        return Storage::Read("a.json") == "old" && Storage::Read("b.json") == "old" && Storage::Read("c.json") == "old";
    }

    /// The number of changing operations of one change that meets no fault.
    int Operations() {
        Arrange();
        const auto disk = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), Fault::Stop);
        world->Provide<Disk>(disk);
        EXPECT_TRUE(Act());
        return disk->Operations();
    }

    /// What is left of the change after a stop at operation `stopAt` and a fresh start, before anything is read.
    void StopAt(int stopAt) {
        Arrange();
        world->Provide<Disk>(std::make_shared<FaultyDisk>(stopAt, Fault::Stop));
        Act();
        log.TakeErrors("No space left");
        Quit();
    }
};

TEST_F(StorageChange, LandsAtItsEndAndReadsSeeItBefore) {
    Arrange();
    {
        Storage::Change outer;
        Storage::Write("a.json", "new a");
        {
            Storage::Change inner;
            Storage::Write("b.json", "new b");
            Storage::Delete("c.json");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(HasAll());
        EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json", "b.json"));
        EXPECT_EQ(ReadFile("a.json"), "old");
        EXPECT_EQ(ReadFile("c.json"), "old");
    }
    EXPECT_EQ(ReadFile("a.json"), "new a");
    EXPECT_EQ(ReadFile("b.json"), "new b");
    EXPECT_FALSE(fs::exists(dataFolder / "c.json"));
    EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json", "b.json"));
}

TEST_F(StorageChange, AStopAtAnyOperationLeavesAllOfItOrNone) {
    const int operations = Operations();
    ASSERT_GE(operations, 9);
    int all = 0;
    for (int stopAt = 0; stopAt < operations; ++stopAt) {
        SCOPED_TRACE(stopAt);
        StopAt(stopAt);
        Relaunch();
        const bool landed = HasAll();
        EXPECT_TRUE(landed || HasNone());
        all += landed ? 1 : 0;
        EXPECT_THAT(Storage::List(), testing::IsSubsetOf({"a.json", "b.json", "c.json"}));
        EXPECT_TRUE(Storage::Write("a.json", "later"));
        Relaunch(); // The next start must not carry anything out again.
        EXPECT_EQ(Storage::Read("a.json"), "later");
    }
    // Both outcomes are reached: a stop before the journal drops the change, one after it finishes it.
    EXPECT_GT(all, 0);
    EXPECT_LT(all, operations);
}

TEST_F(StorageChange, AStopWhileAStartFinishesItLeavesItToTheNextStart) {
    const int operations = Operations();
    int stopAt = 0;
    do
        StopAt(stopAt++);
    while (stopAt < operations && ReadFile("storage.journal").empty());
    const std::filesystem::path interrupted = dataFolder.string() + "-interrupted";
    fs::copy(dataFolder, interrupted, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    for (int again = 0;; ++again) {
        SCOPED_TRACE(again);
        Quit();
        fs::remove_all(dataFolder);
        fs::copy(interrupted, dataFolder, fs::copy_options::recursive);
        Relaunch();
        const auto disk = std::make_shared<FaultyDisk>(again, Fault::Stop);
        world->Provide<Disk>(disk);
        Storage::Exists("a.json");
        log.TakeErrors("No space left");
        Relaunch();
        EXPECT_TRUE(HasAll());
        if (disk->Operations() <= again) {
            EXPECT_GE(again, 4) << "finishing the change takes each of its steps again";
            break;
        }
    }
    fs::remove_all(interrupted);
}

TEST_F(StorageChange, AFailureAtAnyOperationIsReportedOnceAndCommitTellsTheTruth) {
    const int operations = Operations();
    for (int failAt = 0; failAt < operations; ++failAt) {
        SCOPED_TRACE(failAt);
        Arrange();
        world->Provide<Disk>(std::make_shared<FaultyDisk>(failAt, Fault::Failure));
        std::vector<std::string> failures;
        Storage::Failed().Add([&](std::string_view name, Storage::Cause) { failures.emplace_back(name); });
        const bool landed = Act();
        EXPECT_GE(log.TakeErrors("No space left"), 1);
        EXPECT_EQ(failures.size(), landed ? 0U : 1U);
        EXPECT_TRUE(landed ? HasAll() : HasNone()) << "as this World sees it";
        Relaunch();
        EXPECT_TRUE(landed ? HasAll() : HasNone()) << "after a start";
    }
}

TEST_F(StorageChange, ATornOrDamagedJournalIsIgnored) {
    // Find the first stop after which the journal is in place, with every staged file whole beside it.
    const int operations = Operations();
    std::string journal;
    int stopAt = 0;
    for (; stopAt < operations && journal.empty(); ++stopAt) {
        StopAt(stopAt);
        journal = ReadFile("storage.journal");
    }
    ASSERT_FALSE(journal.empty());
    --stopAt;

    const std::string damaged[] = {
        journal.substr(0, journal.size() / 2),
        "",
        std::string(journal).replace(journal.find("a.json"), 6, "z.json"),
        std::string(journal).replace(journal.find("b.json"), 6, "../b.j"),
        "\x01\xff not a journal at all",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        StopAt(stopAt);
        WriteFile("storage.journal", text);
        Relaunch();
        EXPECT_TRUE(HasNone());
        EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json", "b.json", "c.json"));
        EXPECT_FALSE(fs::exists(dataFolder / "storage.journal"));
        EXPECT_FALSE(fs::exists(dataFolder / "a.json.tmp"));
        EXPECT_EQ(log.Count("torn or damaged"), 1);
        log.Clear();
    }
}

TEST_F(StorageChange, PreferencesAgreeWithTheDiskAfterOneFails) {
    Preferences::SetInt("Gold", 1);
    Preferences::SetString("Gun", "none");
    world->Provide<Disk>(std::make_shared<FaultyDisk>(2, Fault::Failure));
    {
        Storage::Change purchase;
        Preferences::SetInt("Gold", 0);
        Preferences::SetString("Gun", "rifle");
        Storage::Write("savePlayer.json", "{}");
        EXPECT_EQ(Preferences::GetInt("Gold"), 0);
        EXPECT_FALSE(purchase.Commit());
    }
    EXPECT_EQ(log.TakeErrors("No space left"), 1);
    EXPECT_EQ(Preferences::GetInt("Gold"), 1);
    EXPECT_EQ(Preferences::GetString("Gun"), "none");
    EXPECT_FALSE(Storage::Exists("savePlayer.json"));
}

TEST_F(StoragePreferences, AreWrittenThroughAndKeepTheirTypes) {
    Preferences::SetInt("Music", 1);
    Preferences::SetString("Team", "Hu\"man\n");
    Preferences::SetInt("Gone", 2);
    Preferences::DeleteKey("Gone");
    EXPECT_THAT(ReadFile("prefs.json"), testing::HasSubstr("\"Music\": 1"));

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Preferences::GetString("Team"), "Hu\"man\n");
    EXPECT_EQ(Preferences::GetInt("Team", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(StoragePreferences, ADamagedFileIsKeptAsideEachTime) {
    int number = 0;
    for (const char* damaged : {"{\"Music\": 1", "[1]", ""}) {
        WriteFile("prefs.json", damaged);
        Relaunch();
        EXPECT_FALSE(Preferences::HasKey("Music"));
        const std::string aside = fmt::format("prefs.json.bad-{}", ++number);
        EXPECT_EQ(log.TakeErrors(aside), 1);
        EXPECT_EQ(ReadFile(aside), damaged);
    }
}

TEST_F(StoragePreferences, AValueOfTheWrongKindCostsOnlyItself) {
    int number = 0;
    for (const char* bad : {"true", "1.5", "2147483648", "-2147483649", "{\"On\": 1}", "[]", "null"}) {
        SCOPED_TRACE(bad);
        const std::string text = fmt::format(R"({{"org.gloomers.game": "record", "Music": {}, "AdConsent": 1}})", bad);
        WriteFile("prefs.json", text);
        Relaunch();
        EXPECT_EQ(Preferences::GetString(Storage::PackageIdentifier), "record");
        EXPECT_EQ(Preferences::GetInt("AdConsent"), 1);
        EXPECT_FALSE(Preferences::HasKey("Music"));
        EXPECT_EQ(log.TakeErrors("\"Music\" holds"), 1);
        EXPECT_EQ(ReadFile(fmt::format("prefs.json.bad-{}", ++number)), text) << "the dropped value is kept";

        Relaunch();
        EXPECT_EQ(Preferences::GetInt("AdConsent"), 1);
    }
}

TEST_F(StoragePreferences, LogLinesQuoteABoundedPartOfADamagedFile) {
    const std::string huge(2 << 20, 'x');
    for (const std::string& text : {"\"" + huge, "{\"" + huge + "\": true}", "{\"Music\": {\"" + huge + "\": 1}}"}) {
        WriteFile("prefs.json", text);
        Relaunch();
        Preferences::HasKey("Music");
        EXPECT_EQ(log.TakeErrors("prefs.json"), 1);
        for (const auto& line : log.Lines())
            EXPECT_LT(line.text.size(), 1000U);
        log.Clear();
    }
}

TEST_F(StoragePreferences, ADamagedFileIsNotOverwrittenUntilItsCopyIsSafe) {
    WriteFile("prefs.json", "precious");
    world->Provide<Disk>(std::make_shared<FaultyDisk>(0, FaultyDisk::Fault::Failure));
    Preferences::SetInt("Music", 1);
    EXPECT_EQ(ReadFile("prefs.json.bad-1"), "precious");
    EXPECT_EQ(log.TakeErrors("prefs.json"), 2);
}

} // namespace
} // namespace gloomers
