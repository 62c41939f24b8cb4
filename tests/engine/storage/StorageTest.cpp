/*
 * Checks the storage of saved files and preferences against failing disks, loss of power, damaged
 * content and other games that use the same folder. Most tests plant a state in the data folder,
 * start a World on it, and compare what Storage says with what lies on the medium. A FaultyDisk
 * given to the World counts the changing operations and fails or stops at a chosen one, so that
 * loops can try each point in turn. Several files change together by way of staged copies and a
 * journal, which the first use of Storage after a start carries out or drops.
 */
#include "engine/storage/Storage.h"

#include "engine/storage/Hash.h"
#include "engine/storage/Preferences.h"
#include "support/FaultyDisk.h"
#include "support/OutsideFolder.h"
#include "support/WorldFixture.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace gloomers {
namespace {

namespace fs = std::filesystem;
using Fault = FaultyDisk::Fault;
using Survivors = FaultyDisk::Survivors;

using StorageFiles = WorldFixture;
using StoragePreferences = WorldFixture;

TEST_F(StorageFiles, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(Storage::Write("/save.json", "old"));
    // Each round fails a different one of the write's first three changing operations, on a new
    // disk that counts from 0.
    for (int step = 0; step < 3; ++step) {
        world->Provide<Disk>(std::make_shared<FaultyDisk>(step, FaultyDisk::Fault::Failure));
        EXPECT_FALSE(Storage::Write("/save.json", "new content"));
        EXPECT_EQ(Storage::Read("save.json"), "old");
        // A staged copy left behind must not show up as a file of the game.
        EXPECT_THAT(Storage::List(), testing::ElementsAre("save.json"));
        EXPECT_EQ(log.TakeErrors("No space left"), 1);
    }
}

TEST_F(StorageFiles, NamesCannotLeaveTheDataFolder) {
    // The name goes into "a", back out, and then one step above the data folder.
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
        // Both names are cleared, so that the number given to the file moved aside is 1 again in
        // each round.
        fs::remove_all(dataFolder / "savePlayer.json");
        fs::remove_all(dataFolder / "savePlayer.json.bad-1");
        make(dataFolder / "savePlayer.json");
        // The type of the entry itself: for the device case this is the link. The same type must
        // be found under the new name, which shows that the thing was moved and not copied.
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

    // The fault was spent on the read's attempt. The write first moves the oversized file aside
    // and only then takes its place, so the old bytes are still there in full.
    ASSERT_TRUE(Storage::Write("savePlayer.json", "{}"));
    EXPECT_EQ(ReadFile("savePlayer.json"), "{}");
    EXPECT_EQ(ReadFile("savePlayer.json.bad-1").size(), Disk::MostBytes + 1);
}

/// One change of three files: two written and one deleted.
class StorageChange : public WorldFixture {
protected:
    void Arrange() {
        // The World has to end before its folder is emptied, as it holds the lock file there and
        // may still write.
        Quit();
        for (const auto& entry : fs::directory_iterator(dataFolder))
            fs::remove_all(entry.path());
        for (const char* name : {"a.json", "b.json", "c.json"})
            WriteFile(name, "old");
        Relaunch();
    }

    /// Lands the change, and says whether Commit said it did.
    bool Act() {
        // While the change is open, the calls below return true for being accepted; nothing is on
        // the disk yet. Only Commit tells whether all three landed. The slash in "/a.json" makes
        // no difference to the name.
        Storage::Change change;
        EXPECT_TRUE(Storage::Write("/a.json", "new a"));
        EXPECT_TRUE(Storage::Write("b.json", "new b"));
        EXPECT_TRUE(Storage::Delete("c.json"));
        return change.Commit();
    }

    // Asks through Storage and not the file system. After a start this is therefore also the call
    // that carries out or drops a journal left in the folder.
    static bool HasAll() {
        return Storage::Read("a.json") == "new a" && Storage::Read("b.json") == "new b" && !Storage::Exists("c.json");
    }
    static bool HasNone() {
        // All three files as Arrange wrote them. Together with HasAll it shows up a half-done
        // change: neither is true of it.
        return Storage::Read("a.json") == "old" && Storage::Read("b.json") == "old" && Storage::Read("c.json") == "old";
    }

    /// The number of changing operations of one change that meets no fault.
    int Operations() {
        Arrange();
        // The stop lies beyond any operation that can be reached, so the disk only counts.
        const auto disk = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), Fault::Stop);
        world->Provide<Disk>(disk);
        EXPECT_TRUE(Act());
        return disk->Operations();
    }

    /// What is left of the change after a stop at operation `stopAt` and the loss of power that follows it, before
    /// anything is read; and whether Commit said that it was stored. `unflushed` learns how many folder entries were
    /// not flushed at the stop.
    bool StopAt(int stopAt, const Survivors& survivors = FaultyDisk::None, std::size_t* unflushed = nullptr) {
        Arrange();
        auto disk = std::make_shared<FaultyDisk>(stopAt, Fault::Stop);
        // Decides, by the index of each unflushed folder entry, whether that entry outlives the
        // loss of power.
        disk->survivors = survivors;
        world->Provide<Disk>(disk);
        const bool stored = Act();
        // The stop shows up as an ordinary write error, which is expected here and must not fail
        // the test.
        log.TakeErrors("No space left");
        if (unflushed)
            *unflushed = disk->UnflushedEntries();
        // The World shares the disk, so it has to go first; otherwise the reset would not let go
        // of the last reference. The journal is looked for before a new World starts, since that
        // World would use it up.
        Quit();
        disk.reset(); // The power fails.
        journalLasted = fs::exists(dataFolder / "storage.journal");
        return stored;
    }

    bool journalLasted = false; ///< Whether the last StopAt left a journal.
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
            // True only says that the inner part went well. Until the outer change ends, reads and
            // the listing see the result, while the files themselves are still the old ones.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(HasAll());
        EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json", "b.json"));
        EXPECT_EQ(ReadFile("a.json"), "old");
        EXPECT_EQ(ReadFile("c.json"), "old");
    }
    // Nobody called Commit on `outer`: leaving its block is what landed the change.
    EXPECT_EQ(ReadFile("a.json"), "new a");
    EXPECT_EQ(ReadFile("b.json"), "new b");
    EXPECT_FALSE(fs::exists(dataFolder / "c.json"));
    EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json", "b.json"));
}

/// After a stop at any operation, the loss of power keeps any mix of the folder entries that were not flushed: none,
/// all, each one alone, and all but each one.
TEST_F(StorageChange, AStopAtAnyOperationLeavesAllOfItOrNone) {
    const int operations = Operations();
    // Guards the loops below against passing for want of anything to try.
    ASSERT_GE(operations, 10);
    int all = 0;
    int none = 0;
    for (int stopAt = 0; stopAt < operations; ++stopAt) {
        std::size_t unflushed = 0;
        // A first run only to learn how many folder entries are unflushed at this stop. With three
        // of them there are eight mixes: none, all, three with one alone and three with one
        // missing.
        StopAt(stopAt, FaultyDisk::None, &unflushed);
        std::vector<std::pair<std::string, Survivors>> mixes{{"none", FaultyDisk::None},
                                                             {"all", [](std::size_t) { return true; }}};
        for (std::size_t entry = 0; entry < unflushed; ++entry) {
            mixes.emplace_back(fmt::format("only {}", entry), [entry](std::size_t kept) { return kept == entry; });
            mixes.emplace_back(fmt::format("all but {}", entry), [entry](std::size_t kept) { return kept != entry; });
        }
        for (const auto& [mix, survivors] : mixes) {
            SCOPED_TRACE(fmt::format("stop at {}, entries kept: {}", stopAt, mix));
            // The stop is repeated from a fresh folder for each mix, because the check of the mix
            // before has already finished or dropped its change.
            const bool stored = StopAt(stopAt, survivors);
            Relaunch();
            // Taken from the moment after the power failed. HasAll on the next line starts the
            // storage, which removes the journal.
            const bool lasted = journalLasted;
            const bool landed = HasAll();
            EXPECT_TRUE(landed || HasNone());
            // The implication goes one way only. A change may land although Commit could not
            // confirm it, but a confirmed one must never be missing.
            EXPECT_TRUE(landed || !stored) << "Commit said that the change was stored";
            EXPECT_TRUE(landed || !lasted) << "a journal that lasts stands for a change that lands";
            all += landed ? 1 : 0;
            none += landed ? 0 : 1;
            EXPECT_THAT(Storage::List(), testing::IsSubsetOf({"a.json", "b.json", "c.json"}));
            // Puts a value in place that a second run of the same journal would overwrite with
            // "new a".
            EXPECT_TRUE(Storage::Write("a.json", "later"));
            Relaunch(); // The next start must not carry anything out again.
            EXPECT_EQ(Storage::Read("a.json"), "later");
        }
    }
    // Both outcomes are reached: a stop before the journal drops the change, one after it finishes it.
    EXPECT_GT(all, 0);
    EXPECT_GT(none, 0);
}

/// Whatever returned true is on the medium for good: a loss of power right after it leaves the folder as it says,
/// with no journal or staged file left to take up a later start.
TEST_F(StorageChange, WhatLandedOutlivesALossOfPower) {
    const std::pair<const char*, std::function<bool()>> acts[] = {
        {"write", [] { return Storage::Write("a.json", "new a"); }},
        {"delete", [] { return Storage::Delete("c.json"); }},
        {"keep aside", [] { return Storage::KeepAside("b.json", "junk") == "b.json.bad-1"; }},
        {"change", [this] { return Act(); }},
    };
    for (const auto& [name, act] : acts) {
        SCOPED_TRACE(name);
        Arrange();
        // What the folder holds right after the success, by name and bytes. The power then fails,
        // and the same picture has to come out of what was truly flushed.
        std::map<std::string, std::string> expected;
        const auto disk = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), Fault::Stop);
        world->Provide<Disk>(disk);
        ASSERT_TRUE(act());
        for (const auto& entry : fs::directory_iterator(dataFolder))
            expected[entry.path().filename()] = ReadFile(entry.path().filename().string());
        Quit();
        // Called by hand once the World has ended, so that nothing can flush or write in between.
        disk->PowerLoss();
        std::map<std::string, std::string> image;
        for (const auto& entry : fs::directory_iterator(dataFolder))
            image[entry.path().filename()] = ReadFile(entry.path().filename().string());
        EXPECT_EQ(image, expected);
        EXPECT_FALSE(image.contains("storage.journal"));
    }
}

TEST_F(StorageChange, AStopWhileAStartFinishesItLeavesItToTheNextStart) {
    const int operations = Operations();
    int stopAt = 0;
    // Looks for the first stop that leaves a journal with content. From there on the change is
    // decided, and a start has to finish it.
    do
        StopAt(stopAt++);
    while (stopAt < operations && ReadFile("storage.journal").empty());
    // Each round below uses up the interrupted state, so it is kept as a copy beside the data
    // folder.
    const std::filesystem::path interrupted = dataFolder.string() + "-interrupted";
    fs::copy(dataFolder, interrupted, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // Round n stops the recovery itself at its operation n, and then lets another start take over.
    for (int again = 0;; ++again) {
        SCOPED_TRACE(again);
        Quit();
        fs::remove_all(dataFolder);
        fs::copy(interrupted, dataFolder, fs::copy_options::recursive);
        Relaunch();
        const auto disk = std::make_shared<FaultyDisk>(again, Fault::Stop);
        world->Provide<Disk>(disk);
        // The first use of Storage, which sets the recovery going on the faulty disk; the answer
        // does not matter.
        Storage::Exists("a.json");
        log.TakeErrors("No space left");
        Relaunch();
        EXPECT_TRUE(HasAll());
        // With no more operations than the number of the round, the stop was never reached: the
        // recovery ran to its end, and there is no later point to try.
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
        // Listens for the event that tells the game of a failure, to check that it comes once for
        // the whole change and not once for each file.
        Storage::Failed().Add([&](std::string_view name, Storage::Cause) { failures.emplace_back(name); });
        const bool landed = Act();
        EXPECT_GE(log.TakeErrors("No space left"), 1);
        // An error may be logged although the change landed, as when only tidying up after the
        // journal fails. The game is then told of no failure.
        EXPECT_EQ(failures.size(), landed ? 0U : 1U);
        EXPECT_TRUE(landed ? HasAll() : HasNone()) << "as this World sees it";
        // The new World has a sound disk and only the files to go by. It has to come to the same
        // answer as the World that met the failure.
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
    // The loop counts on once more before it sees that the journal was found. If the stop at 7
    // left it, stopAt is 8 by now and has to go back to 7.
    --stopAt;

    // The two replacements keep the length of six characters and leave the text well formed, so
    // nothing but the check, or the name itself, can tell that it was changed.
    const std::string damaged[] = {
        journal.substr(0, journal.size() / 2),
        "",
        std::string(journal).replace(journal.find("a.json"), 6, "z.json"),
        std::string(journal).replace(journal.find("b.json"), 6, "../b.j"),
        "\x01\xff not a journal at all",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Brings back the same stop with its staged files, since the start in the round before has
        // cleared them away.
        StopAt(stopAt);
        WriteFile("storage.journal", text);
        Relaunch();
        // Without a journal that can be believed the staged files mean nothing. They go together
        // with it, and the old files stand.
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
    // Operation 2, the third, fails while the purchase is being landed. The two settings above
    // were stored on the World's own disk before.
    world->Provide<Disk>(std::make_shared<FaultyDisk>(2, Fault::Failure));
    {
        Storage::Change purchase;
        Preferences::SetInt("Gold", 0);
        Preferences::SetString("Gun", "rifle");
        Storage::Write("savePlayer.json", "{}");
        // Inside the change the game already sees the new amount, before anything is stored.
        EXPECT_EQ(Preferences::GetInt("Gold"), 0);
        EXPECT_FALSE(purchase.Commit());
    }
    EXPECT_EQ(log.TakeErrors("No space left"), 1);
    // The values held in memory have to go back as well. Otherwise the game would show a rifle and
    // no gold while the disk still says the opposite.
    EXPECT_EQ(Preferences::GetInt("Gold"), 1);
    EXPECT_EQ(Preferences::GetString("Gun"), "none");
    EXPECT_FALSE(Storage::Exists("savePlayer.json"));
}

TEST_F(StoragePreferences, AreWrittenThroughAndKeepTheirTypes) {
    Preferences::SetInt("Music", 1);
    // A quote and a line break, which have to be escaped in the file and come back unchanged.
    Preferences::SetString("Team", "Hu\"man\n");
    Preferences::SetInt("Gone", 2);
    Preferences::DeleteKey("Gone");
    // The file is looked at while the World still runs, so the values cannot be waiting for its
    // end.
    EXPECT_THAT(ReadFile("prefs.json"), testing::HasSubstr("\"Music\": 1"));

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Preferences::GetString("Team"), "Hu\"man\n");
    // Asking for a number where a string is stored gives the caller's default and leaves the
    // string alone.
    EXPECT_EQ(Preferences::GetInt("Team", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(StoragePreferences, ADamagedFileIsKeptAsideEachTime) {
    int number = 0;
    // Cut off in the middle, valid JSON that is no object, and no bytes at all.
    for (const char* damaged : {"{\"Music\": 1", "[1]", ""}) {
        WriteFile("prefs.json", damaged);
        Relaunch();
        EXPECT_FALSE(Preferences::HasKey("Music"));
        // The number goes up with each damaged file, so an earlier copy is never overwritten by a
        // later one.
        const std::string aside = fmt::format("prefs.json.bad-{}", ++number);
        EXPECT_EQ(log.TakeErrors(aside), 1);
        EXPECT_EQ(ReadFile(aside), damaged);
    }
}

TEST_F(StoragePreferences, AValueOfTheWrongKindCostsOnlyItself) {
    int number = 0;
    // The two large numbers lie just outside a 32-bit int, whose range is -2147483648 to
    // 2147483647. They must be refused, not wrapped around.
    for (const char* bad : {"true", "1.5", "2147483648", "-2147483649", "{\"On\": 1}", "[]", "null"}) {
        SCOPED_TRACE(bad);
        // Doubled braces give single ones in the result, so only the empty pair takes the bad
        // value. The two good entries stand on either side of it.
        const std::string text = fmt::format(R"({{"org.gloomers.game": "record", "Music": {}, "AdConsent": 1}})", bad);
        WriteFile("prefs.json", text);
        Relaunch();
        EXPECT_EQ(Preferences::GetString(Storage::PackageIdentifier), "record");
        EXPECT_EQ(Preferences::GetInt("AdConsent"), 1);
        EXPECT_FALSE(Preferences::HasKey("Music"));
        EXPECT_EQ(log.TakeErrors("\"Music\" holds"), 1);
        EXPECT_EQ(ReadFile(fmt::format("prefs.json.bad-{}", ++number)), text) << "the dropped value is kept";

        // This start finds the file already put right. Were it to keep another copy, the number
        // expected in the next round would no longer fit.
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("AdConsent"), 1);
    }
}

TEST_F(StoragePreferences, LogLinesQuoteABoundedPartOfADamagedFile) {
    // Two MiB of text, placed below as an unterminated string, as a key and as a key inside a
    // value: three ways in which a message might quote it.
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
    // The first attempt to keep the damaged bytes fails at operation 0. They are nevertheless
    // found whole under the new name, so the new setting did not replace the file before its copy
    // was made.
    Preferences::SetInt("Music", 1);
    EXPECT_EQ(ReadFile("prefs.json.bad-1"), "precious");
    EXPECT_EQ(log.TakeErrors("prefs.json"), 2);
}

/// Fails every read of one file with an I/O error, as a failing medium does, and counts the reads.
struct UnreadableFile {
    std::string name;
    // Fails without end unless a test gives a smaller number.
    int failures = std::numeric_limits<int>::max();
    int reads = 0;

    std::shared_ptr<FaultyDisk> Disk() {
        auto disk = std::make_shared<FaultyDisk>(std::numeric_limits<int>::max(), Fault::Failure);
        // The disk keeps a pointer to this object, so the object must outlive the last read made
        // through that disk.
        disk->onRead = [this](const fs::path& file) {
            if (file.filename() != name)
                return;
            // Counted before the throw, so failed attempts are part of the number. With failures
            // at 2, reads 1 and 2 throw and read 3 goes through.
            ++reads;
            if (failures-- > 0)
                throw std::system_error(std::make_error_code(std::errc::io_error));
        };
        return disk;
    }
};

TEST_F(StorageFiles, AReadThatFailsHoldsTheFileUntouchedForTheRun) {
    WriteFile("savePlayer.json", R"({"Gold":1234})");
    WriteFile("other.json", "other");
    UnreadableFile failing{"savePlayer.json"};
    world->Provide<Disk>(failing.Disk());
    std::vector<std::string> unreadable;
    std::vector<std::pair<std::string, Storage::Cause>> failures;
    Storage::Unreadable().Add([&](std::string_view name) { unreadable.emplace_back(name); });
    Storage::Failed().Add([&](std::string_view name, Storage::Cause cause) { failures.emplace_back(name, cause); });

    EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
    EXPECT_EQ(failing.reads, 3) << "tried three times";
    EXPECT_EQ(log.TakeErrors("nothing replaces it in this run"), 1);
    EXPECT_TRUE(Storage::Held("/savePlayer.json"));
    // The file is there although it cannot be read. Were it said to be missing, the game might
    // start a new save in its place.
    EXPECT_TRUE(Storage::Exists("savePlayer.json"));
    EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
    EXPECT_EQ(failing.reads, 3) << "a held file is not read again in this run";
    EXPECT_THAT(unreadable, testing::ElementsAre("savePlayer.json"));

    // A game that got nothing from Read would now save its starting values. The refusal keeps the
    // 1234 on the medium from being replaced by 100.
    EXPECT_FALSE(Storage::Write("savePlayer.json", R"({"Gold":100})"));
    EXPECT_FALSE(Storage::Delete("savePlayer.json"));
    {
        Storage::Change change;
        Storage::Write("other.json", "changed");
        // One held file makes the whole change fail, and other.json, which could have been
        // written, keeps its old content.
        Storage::Write("savePlayer.json", R"({"Gold":100})");
        EXPECT_FALSE(change.Commit());
    }
    // One error and one failure event each for the write, the deletion and the change.
    EXPECT_EQ(log.TakeErrors("could not be read in this run"), 3);
    EXPECT_EQ(failures.size(), 3U);
    for (const auto& [name, cause] : failures)
        EXPECT_EQ(cause, Storage::Cause::Other) << name;
    EXPECT_EQ(Storage::Read("other.json"), "other") << "the change failed whole";
    EXPECT_THAT(Storage::List(), testing::ElementsAre("other.json", "savePlayer.json")) << "nothing moved aside";

    Relaunch(); // The medium works again.
    EXPECT_FALSE(Storage::Held("savePlayer.json"));
    EXPECT_EQ(Storage::Read("savePlayer.json"), R"({"Gold":1234})");
}

TEST_F(StorageFiles, AReadThatFailsOnceIsTriedAgain) {
    WriteFile("prefs.json", R"({"Music": 1})");
    // Two failures, one fewer than the attempts that a read makes, so the third gets the content
    // and the file is not held.
    UnreadableFile failing{"prefs.json", 2};
    world->Provide<Disk>(failing.Disk());
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(log.Count("trying again"), 2);
    EXPECT_FALSE(Storage::Held("prefs.json"));
}

TEST_F(StoragePreferences, AFileThatCannotBeReadIsNeitherLostNorOverwritten) {
    WriteFile("prefs.json", R"({"Music": 1, "org.gloomers.game": "record"})");
    UnreadableFile failing{"prefs.json"};
    world->Provide<Disk>(failing.Disk());
    EXPECT_EQ(Preferences::GetInt("Music", 7), 7);
    // Changes nothing on the medium: after the restart the value is the 1 that was stored, not
    // this 0 nor the default 7.
    Preferences::SetInt("Music", 0);
    EXPECT_GE(log.TakeErrors("prefs.json"), 2);
    EXPECT_THAT(Storage::List(), testing::ElementsAre("prefs.json"));

    Relaunch();
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Preferences::GetString(Storage::PackageIdentifier), "record");
}

TEST_F(StorageFiles, AFailureSaysWhatItCameFrom) {
    const std::pair<std::errc, Storage::Cause> cases[] = {
        {std::errc::no_space_on_device, Storage::Cause::NoSpace},
        {std::errc::read_only_file_system, Storage::Cause::ReadOnly},
        {std::errc::permission_denied, Storage::Cause::ReadOnly},
        {std::errc::io_error, Storage::Cause::Other},
    };
    for (const auto& [error, expected] : cases) {
        SCOPED_TRACE(std::make_error_code(error).message());
        // A single write and a change take different ways to the disk, and both have to hand the
        // same cause on.
        for (const bool change : {false, true}) {
            world->Provide<Disk>(std::make_shared<FaultyDisk>(0, Fault::Failure, error));
            std::optional<Storage::Cause> cause;
            Storage::Failed().Add([&](std::string_view, Storage::Cause seen) { cause = seen; });
            if (change) {
                Storage::Change both;
                Storage::Write("a.json", "a");
                Storage::Write("b.json", "b");
            } else {
                Storage::Write("a.json", "a");
            }
            EXPECT_EQ(cause, expected);
            EXPECT_GE(log.TakeErrors(std::make_error_code(error).message()), 1);
            Relaunch();
        }
    }
}

TEST_F(StorageFiles, NamesThatStorageKeepsOrThatLeaveTheFolderAreRefused) {
    // Names that Storage uses for itself, a name in a subfolder, the folder itself, and two that
    // climb out of it.
    for (const char* name : {"notes.tmp", "storage.journal", "/storage.lock", "a.json.tmp", "cache/a.json", ".", "/",
                             "../a.json", "a/../../a.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Storage::Write(name, "x"));
        EXPECT_FALSE(Storage::Append(name, "x"));
        EXPECT_FALSE(Storage::Delete(name));
        EXPECT_EQ(Storage::KeepAside(name, "x"), std::nullopt);
        EXPECT_FALSE(Storage::Exists(name));
        EXPECT_EQ(Storage::Read(name), std::nullopt);
        {
            Storage::Change change;
            // Accepted when it is made, but it goes down with the change once the next name is
            // refused.
            EXPECT_TRUE(Storage::Write("a.json", "a"));
            EXPECT_FALSE(Storage::Write(name, "x"));
            EXPECT_FALSE(change.Commit()) << "a change that could not take a file fails whole";
        }
        // One for each call that would change something: write, append, delete, keep aside, and
        // the write inside the change. Exists and Read refuse without a word.
        EXPECT_EQ(log.TakeErrors("Cannot"), 5);
        EXPECT_EQ(log.TakeErrors("dropped whole"), 1);
        EXPECT_THAT(Storage::List(), testing::IsEmpty());
        Relaunch();
        EXPECT_FALSE(fs::exists(dataFolder / "notes.tmp"));
    }
    EXPECT_TRUE(Storage::Write("/a/../a.json", "a")) << "a name that stays in the folder is its plain name";
    EXPECT_EQ(ReadFile("a.json"), "a");
}

/// A link planted in the folder: to a file outside it, or in place of a subfolder.
class StorageLinks : public WorldFixture {
protected:
    std::string Outside() const { return outsideFolder.Bytes(); }

    const OutsideFolder outsideFolder{dataFolder.string() + "-outside"};
    // Refers into the member above, which therefore has to be declared, and so constructed, first.
    const fs::path& outside = outsideFolder.folder;
};

TEST_F(StorageLinks, ALinkInAFilesPlaceIsDamageAndNothingReachesItsTarget) {
    for (const char* name : {"analytics.jsonl", "savePlayer.json"}) {
        SCOPED_TRACE(name);
        fs::create_symlink(outside / "precious", dataFolder / name);
        Relaunch();
        // An append moves the link aside and goes on with a new file, whereas a read has nothing
        // to give and reports the damage.
        if (std::string_view(name) == "analytics.jsonl") {
            EXPECT_TRUE(Storage::Append(name, "line\n"));
            EXPECT_EQ(ReadFile(name), "line\n");
        } else {
            EXPECT_EQ(Storage::Read(name), std::nullopt);
            EXPECT_EQ(log.TakeErrors("symbolic link"), 1);
            EXPECT_TRUE(Storage::Write(name, "{}"));
        }
        EXPECT_EQ(Outside(), "precious");
        // Reads the link without following it: it was moved as it stood and still names the same
        // target.
        EXPECT_EQ(fs::read_symlink(dataFolder / (std::string(name) + ".bad-1")), outside / "precious");
        EXPECT_EQ(fs::symlink_status(dataFolder / name).type(), fs::file_type::regular);
    }
}

TEST_F(StorageLinks, NoDiskOperationFollowsALinkBelowTheDataFolderOrLeavesIt) {
    fs::create_symlink(outside, dataFolder / "cache");
    fs::create_directories(dataFolder / "real");
    fs::create_symlink(outside, dataFolder / "real" / "deeper");
    // Used without Storage in front of it, so that the refusals are the disk's own and not those
    // of a check on the name further up.
    Disk disk;
    disk.Open(dataFolder);
    // One link directly below the data folder and one inside a real subfolder, since checking only
    // the first part of a path would miss the second.
    for (const fs::path& name : {fs::path("cache/precious"), fs::path("real/deeper/precious")}) {
        SCOPED_TRACE(name.string());
        EXPECT_THROW(disk.Read(name), Disk::Damaged);
        EXPECT_THROW(disk.Write(name, "x"), std::system_error);
        EXPECT_THROW(disk.Append(name, "x"), std::system_error);
        EXPECT_THROW(disk.Flush(name), std::system_error);
        EXPECT_THROW(disk.Rename(name, "taken"), std::system_error);
        // The link is now on the target's side; the line before had it on the source's.
        EXPECT_THROW(disk.Rename("real/deeper", name), std::system_error);
        EXPECT_THROW(disk.Remove(name), std::system_error);
        EXPECT_THROW(disk.StatusOf(name), std::system_error);
        EXPECT_THROW(disk.List(name.parent_path()), std::system_error);
        EXPECT_THROW(disk.MakeFolder(name), std::system_error);
        EXPECT_THROW(disk.Touch(name), std::system_error);
    }
    EXPECT_EQ(Outside(), "precious");
    EXPECT_FALSE(fs::exists(dataFolder / "taken"));
    // The last part of a path may be a link for a status, which then tells of the link itself.
    EXPECT_EQ(disk.StatusOf("cache").kind, Disk::Kind::Link);

    // Below a real subfolder, and through a data folder whose own path holds a link, everything works.
    disk.Write("real/file", "bytes");
    disk.Flush("real/file");
    disk.Rename("real/file", "real/moved");
    EXPECT_EQ(disk.Read("real/moved"), "bytes");
    const fs::path linked = dataFolder.string() + "-linked";
    fs::create_symlink(dataFolder, linked);
    Disk throughLink;
    throughLink.Open(linked);
    EXPECT_EQ(throughLink.Read("real/moved"), "bytes");
    throughLink.Remove("real/moved");
    throughLink.Flush({});
    fs::remove(linked);
}

TEST_F(StorageLinks, NoOperationTakesANameThatLeavesItsFolder) {
    Disk disk;
    disk.Open(dataFolder);
    using namespace std::string_literals;
    // The suffix makes std::string values that keep the NUL and what follows it. A call that takes
    // a C string would stop there and see "storage.lock" or "a", both harmless to look at.
    for (const std::string& name :
         {"../escaped"s, "/etc/passwd"s, "real/../a"s, "."s, "a//b"s, "a/"s, "storage.lock\0"s, "a\0/../../b"s}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(disk.Read(name), std::system_error);
        EXPECT_THROW(disk.Write(name, "x"), std::system_error);
        EXPECT_THROW(disk.Append(name, "x"), std::system_error);
        EXPECT_THROW(disk.Remove(name), std::system_error);
        EXPECT_THROW(disk.Rename("a", name), std::system_error);
        EXPECT_THROW(disk.StatusOf(name), std::system_error);
        EXPECT_THROW(disk.MakeFolder(name), std::system_error);
    }
}

/// A journal as a game would write it, for the files named with their bytes (or nothing, for a deletion).
std::string CraftedJournal(const std::vector<std::pair<std::string, std::optional<std::string>>>& files) {
    // The ordered type keeps the keys as they are put in, so the list comes out of the final dump
    // with the same text that the check was computed from.
    auto list = nlohmann::ordered_json::array();
    for (const auto& [name, bytes] : files)
        if (bytes)
            list.push_back({{"name", name}, {"size", bytes->size()}, {"hash", Hash(*bytes)}});
        else
            list.push_back({{"name", name}, {"delete", true}});
    // The check covers the text of the list only, not the version beside it.
    return nlohmann::ordered_json{{"version", 2}, {"files", list}, {"check", Hash(list.dump())}}.dump();
}

TEST_F(StorageChange, AJournalStepThatCanNeverBeDoneIsSetAsideAndSavingGoesOn) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder named as the journal", [&] { fs::create_directories(dataFolder / "storage.journal" / "x"); }},
        {"a folder as the journal's staged name", [&] { fs::create_directories(dataFolder / "storage.journal.tmp"); }},
        {"a staged folder",
         [&] {
             fs::create_directories(dataFolder / "a.json.tmp" / "x");
             WriteFile("storage.journal", CraftedJournal({{"a.json", "new a"}}));
         }},
        {"the deletion of a folder",
         [&] {
             fs::create_directories(dataFolder / "cache" / "x");
             // The folder cannot be deleted as a file, but the deletion of b.json listed after it
             // should not be held up by that.
             WriteFile("storage.journal", CraftedJournal({{"cache", std::nullopt}, {"b.json", std::nullopt}}));
         }},
        {"the deletion of the folder itself",
         [&] {
             WriteFile("storage.journal", CraftedJournal({{".", {}}}));
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        Arrange();
        // Arrange leaves a World running. It has to end before the obstacle is planted, so that
        // the next start is the one to meet it.
        Quit();
        plant();
        Relaunch();
        EXPECT_TRUE(Storage::Write("a.json", "later a"));
        EXPECT_TRUE(Act());
        EXPECT_TRUE(HasAll());
        Relaunch();
        EXPECT_TRUE(HasAll());
        EXPECT_FALSE(fs::exists(dataFolder / "storage.journal"));
        // In the case that asks for the deletion of "cache" the folder survives with its content;
        // in the others there is none.
        EXPECT_TRUE(fs::exists(dataFolder / "cache" / "x") || !fs::exists(dataFolder / "cache"));
        // The prefix fits "the deletion of a folder" but not "the deletion of the folder itself",
        // so just that one case may log an error.
        EXPECT_EQ(log.UnexpectedErrors().size(), std::string_view(name).starts_with("the deletion of a f") ? 1U : 0U);
        log.TakeErrors("no file of ours");
        log.Clear();
    }
}

TEST_F(StorageChange, WhatStandsInAStagedPlaceWhileTheGameRunsIsMovedAside) {
    Arrange();
    // Any use of Storage will do. What is planted from here on is met by a running game and not by
    // the recovery at a start.
    Storage::List(); // The start is over.
    fs::create_directories(dataFolder / "a.json.tmp" / "x");
    // The file has to make room first, as a folder of the same name cannot be made beside it.
    fs::remove(dataFolder / "b.json");
    fs::create_directories(dataFolder / "b.json" / "x");
    fs::create_symlink("/dev/zero", dataFolder / "storage.journal.tmp");
    EXPECT_TRUE(Storage::Write("a.json", "later a"));
    EXPECT_TRUE(Act());
    EXPECT_TRUE(HasAll());
    // One for each thing in the way: the folder staged as a.json.tmp, the folder named b.json, and
    // the link in the place of the staged journal.
    EXPECT_EQ(log.Count("no file of ours"), 3);
    EXPECT_TRUE(fs::exists(dataFolder / "a.json.tmp.bad-1" / "x"));
    EXPECT_TRUE(fs::exists(dataFolder / "b.json.bad-1" / "x"));
}

/// A journal of two files whose first is not there as the journal says: none of the change lands, and the journal
/// and what it staged go. Its staged copy may be missing (as after a loss of power that kept the journal's entry but
/// not the staged file's) with the file in its place unlike the entry, or unreadable, or unlike the entry itself.
TEST_F(StorageChange, AJournalThatCannotBeCarriedOutWholeLandsNothing) {
    ::alarm(60); // Fails the run, rather than hanging it, if something blocks.
    // "new A" has the same five bytes of length as the entry's "new a", so only the hash tells
    // them apart. The last case is 5 MiB where five bytes are announced.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"missing", [](const fs::path&) {}},
        {"unlike its entry", [](const fs::path& file) { std::ofstream(file) << "new A"; }},
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"link", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"oversized", [](const fs::path& file) { std::ofstream(file) << std::string(5 << 20, ' '); }},
    };
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        Arrange();
        Quit();
        make(dataFolder / "a.json.tmp");
        // The second file is staged exactly as its entry says. It must stay out all the same,
        // because its partner cannot be landed.
        WriteFile("b.json.tmp", "new b");
        WriteFile("storage.journal", CraftedJournal({{"a.json", "new a"}, {"b.json", "new b"}}));
        Relaunch();
        EXPECT_EQ(Storage::Read("a.json"), "old");
        EXPECT_EQ(Storage::Read("b.json"), "old");
        EXPECT_EQ(log.Count("it cannot be carried out whole"), 1);
        // Looks at the entry itself, as a link to a device would otherwise be judged by its
        // target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dataFolder / "a.json.tmp")));
        EXPECT_FALSE(fs::exists(dataFolder / "b.json.tmp"));
        EXPECT_FALSE(fs::exists(dataFolder / "storage.journal"));
        // Nor may the bad staged copy live on under a name derived from a.json.
        for (const std::string& name : Storage::List())
            EXPECT_FALSE(name.starts_with("a.json.")) << name;
        log.Clear();
    }
    ::alarm(0);

    // A staged copy that is gone because it was moved into place already is no loss.
    Arrange();
    Quit();
    // The state after a stop between the two moves: a.json has its new content and no staged copy
    // any more, while b.json still waits. The entry's size and hash fit the file in place, so the
    // rest is carried out.
    WriteFile("a.json", "new a");
    WriteFile("b.json.tmp", "new b");
    WriteFile("storage.journal", CraftedJournal({{"a.json", "new a"}, {"b.json", "new b"}}));
    Relaunch();
    EXPECT_EQ(Storage::Read("a.json"), "new a");
    EXPECT_EQ(Storage::Read("b.json"), "new b");
}

TEST_F(StorageChange, AStagedFileThatFailsToReadKeepsTheWholeChangeForALaterStart) {
    const int operations = Operations();
    int stopAt = 0;
    do
        StopAt(stopAt++);
    while (stopAt < operations && ReadFile("storage.journal").empty());
    UnreadableFile failing{"b.json.tmp"};
    // StopAt has already ended the last World. The new one gets the failing disk before anything
    // uses the storage, so that the recovery runs on it.
    world = std::make_unique<World>(WorldSettings{dataFolder});
    world->Provide<Disk>(failing.Disk());
    EXPECT_TRUE(HasNone()) << "half of it must not land";
    EXPECT_EQ(log.TakeErrors("kept for the next start"), 1);
    // Were "later" stored now, the journal that is kept would put "new a" over it at the next
    // start. Refusing is the only honest answer.
    EXPECT_FALSE(Storage::Write("a.json", "later"));
    EXPECT_EQ(log.TakeErrors("nothing is saved in this run"), 1);
    EXPECT_TRUE(fs::exists(dataFolder / "storage.journal"));

    // The read error is gone with its disk, and the same journal is now carried out in full.
    Relaunch();
    EXPECT_TRUE(HasAll());
}

TEST_F(StorageChange, AJournalThatNamesAFileTwiceIsDamaged) {
    Arrange();
    Quit();
    WriteFile("a.json.tmp", "new a");
    // The check is computed properly, so the journal is refused for its two entries alone: one
    // would write a.json, and the other delete it.
    WriteFile("storage.journal", CraftedJournal({{"a.json", "new a"}, {"a.json", std::nullopt}}));
    Relaunch();
    EXPECT_TRUE(HasNone());
    EXPECT_EQ(log.Count("names a.json twice"), 1);
}

TEST_F(StorageChange, AnOlderJournalIsStillCarriedOut) {
    // The first journals were checked with FNV-1a.
    const auto fnv = [](std::string_view bytes) {
        // The start value and the multiplier are those of the 64-bit FNV-1a. The cast to unsigned
        // matters for bytes above 127, which would otherwise be widened with their sign and change
        // the upper bits.
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char byte : bytes)
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        return hash;
    };
    Arrange();
    Quit();
    WriteFile("a.json.tmp", "new a");
    WriteFile("b.json.tmp", "new b");
    auto list = nlohmann::ordered_json::array();
    // The first letter of the name completes the content: "new " and "a" make "new a", which is
    // five bytes long, as the size says.
    for (const char* name : {"a.json", "b.json"})
        list.push_back({{"name", name}, {"size", 5}, {"hash", fnv(std::string("new ") + name[0])}});
    list.push_back({{"name", "c.json"}, {"delete", true}});
    WriteFile("storage.journal",
              nlohmann::ordered_json{{"version", 1}, {"files", list}, {"check", fnv(list.dump())}}.dump());
    Relaunch();
    EXPECT_TRUE(HasAll());
}

TEST_F(StorageChange, AFolderThatAnotherGameHoldsIsLeftAlone) {
    // A stop leaves the other game's change half done.
    const int operations = Operations();
    int stopAt = 0;
    do
        StopAt(stopAt++);
    while (stopAt < operations && ReadFile("storage.journal").empty());
    // Names and bytes of the whole folder, to show later that a game without the lock did not
    // alter a single file.
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        before[entry.path().filename()] = ReadFile(entry.path().filename().string());

    // A lock taken with flock belongs to the open file description. A second open in this same
    // process therefore stands in conflict with the World's, just as another game's would.
    const int other = ::open((dataFolder / "storage.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    Relaunch();
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Taken);
    std::optional<Storage::Cause> cause;
    Storage::Failed().Add([&](std::string_view, Storage::Cause seen) { cause = seen; });
    // Reading is still allowed, and it shows the files as they lie there. The half-done change is
    // the other game's to finish.
    EXPECT_EQ(Storage::Read("a.json"), "old");
    EXPECT_FALSE(Storage::Write("a.json", "mine"));
    EXPECT_EQ(Storage::KeepAside("a.json", "mine"), std::nullopt);
    EXPECT_FALSE(Storage::Append("a.json", "mine"));
    // The calls inside are accepted as part of the change, and it is its Commit that fails.
    EXPECT_FALSE(Act());
    EXPECT_EQ(cause, Storage::Cause::Other);
    // One for each refused call: write, keep aside, append and change.
    EXPECT_EQ(log.TakeErrors("another game is using the data folder"), 4);
    std::map<std::string, std::string> after;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        after[entry.path().filename()] = ReadFile(entry.path().filename().string());
    EXPECT_EQ(after, before);

    // Once the other game has let the folder go, the next write takes it, and finishes what that game left first.
    ::close(other);
    // The lock is tried again at a write, so the game need not be restarted. The old journal goes
    // first: carried out later, it could overwrite what this write stores.
    EXPECT_TRUE(Storage::Write("d.json", "mine"));
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned);
    EXPECT_TRUE(HasAll());
    Relaunch();
    EXPECT_TRUE(HasAll());
    EXPECT_EQ(Storage::Read("d.json"), "mine");
}

/// Makes the data folder take no writes, and lets it take them again: for the superuser, whom permissions do not bind,
/// by a read-only mount of it in this process's own mount namespace.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder(folder) {
        if (::geteuid() != 0) {
            fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            // Tells whether taking the permissions away had any effect, as some file systems
            // ignore them.
            works = ::access(folder.c_str(), W_OK) != 0;
            return;
        }
        // The order matters. A mount namespace of its own comes first, then the mounts are made
        // private so that nothing spreads back to the rest of the system, and then the folder is
        // bound onto itself, which gives a mount that can be changed without touching the one
        // around it.
        mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                  ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Needs a call of its own, because the first bind mount ignores the read-only flag.
        works = mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    // A copy would undo the same mount a second time when it is destroyed.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder() {
        // Detached and not simply unmounted, which would fail while files on it are still open.
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }

    /// The same mount takes writes again, as a remount does: what was opened on it before sees the change.
    void Writable() {
        if (mounted)
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr);
        else
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }

    // False where neither way took effect. The test is then skipped, as it would only see an
    // ordinary folder.
    bool works = false;

private:
    fs::path folder;
    bool mounted = false;
};

TEST_F(StorageChange, AFolderThatTakesNoWritesIsReadAsStored) {
    // A stop leaves a change half done, which the next start would finish.
    const int operations = Operations();
    int stopAt = 0;
    do
        StopAt(stopAt++);
    while (stopAt < operations && ReadFile("storage.journal").empty());
    ReadOnlyFolder readOnly(dataFolder);
    if (!readOnly.works)
        GTEST_SKIP() << "this system cannot make a folder read-only here";

    Relaunch();
    EXPECT_EQ(Storage::Own(), Storage::Ownership::ReadOnly);
    // The journal cannot be carried out here, since nothing can be moved. Reads therefore have to
    // look through it to the staged copies, and it stays in the folder.
    EXPECT_TRUE(HasAll()) << "what was stored, as the journal says";
    std::vector<Storage::Cause> causes;
    Storage::Failed().Add([&](std::string_view, Storage::Cause cause) { causes.push_back(cause); });
    EXPECT_FALSE(Storage::Write("a.json", "later"));
    EXPECT_FALSE(Act());
    // The game hears the same cause for the single write and for the change, and so can tell the
    // player that the folder is read-only.
    EXPECT_THAT(causes, testing::ElementsAre(Storage::Cause::ReadOnly, Storage::Cause::ReadOnly));
    EXPECT_EQ(log.TakeErrors("the data folder takes no writes"), 2);
    EXPECT_TRUE(fs::exists(dataFolder / "storage.journal"));
    EXPECT_TRUE(HasAll());

    // Once it takes writes again, the next write takes the folder and finishes what was left first.
    readOnly.Writable();
    // Finishing the change takes the journal away, and d.json is written after that.
    EXPECT_TRUE(Storage::Write("d.json", "d"));
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned);
    EXPECT_FALSE(fs::exists(dataFolder / "storage.journal"));
    Relaunch();
    EXPECT_TRUE(HasAll());
}

TEST_F(StorageChange, OneWorldAtATimeOwnsTheFolder) {
    Quit();
    const fs::path outside = dataFolder.string() + "-outside";
    std::ofstream(outside) << "precious";
    fs::create_symlink(outside, dataFolder / "storage.lock"); // It cannot stand for the lock.
    Relaunch();
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned);
    // Opened on its own, so that its lock competes with the World's. The same descriptor is tried
    // again after the World has ended.
    const int other = ::open((dataFolder / "storage.lock").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the World holds the lock";
    Quit();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "and lets it go when it ends";
    ::close(other);
    std::ostringstream bytes;
    // Shows that the file behind the link was neither emptied nor written when the lock file was
    // made.
    bytes << std::ifstream(outside).rdbuf();
    EXPECT_EQ(bytes.str(), "precious");
    EXPECT_EQ(fs::read_symlink(dataFolder / "storage.lock.bad-1"), outside);
    fs::remove(outside);
}

/// A call that fails as a failing medium makes it fail is a failure: never "missing", never the end of the game.
TEST_F(StorageFiles, AStatusThatFailsHoldsTheFileAndNothingTakesItsPlace) {
    WriteFile("savePlayer.json", R"({"Gold":1234})");
    // One failure is made good by trying again. Three use up the attempts, and from then on the
    // file is held.
    for (const int failures : {1, 3}) {
        SCOPED_TRACE(failures);
        Relaunch();
        const auto disk = std::make_shared<FaultyDisk>();
        disk->Fail(FaultyDisk::Call::Status, "savePlayer.json", std::errc::io_error, failures);
        world->Provide<Disk>(disk);
        std::vector<std::string> unreadable;
        Storage::Unreadable().Add([&](std::string_view name) { unreadable.emplace_back(name); });
        // True in both rounds: when its status is unknown, a file counts as being there.
        EXPECT_TRUE(Storage::Exists("savePlayer.json"));
        if (failures == 1) { // Tried again.
            EXPECT_EQ(Storage::Read("savePlayer.json"), R"({"Gold":1234})");
            EXPECT_FALSE(Storage::Held("savePlayer.json"));
            continue;
        }
        EXPECT_EQ(log.TakeErrors("Cannot read the status of"), 1);
        EXPECT_TRUE(Storage::Held("savePlayer.json"));
        EXPECT_THAT(unreadable, testing::ElementsAre("savePlayer.json"));
        EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
        EXPECT_FALSE(Storage::Write("savePlayer.json", R"({"Gold":100})"));
        EXPECT_FALSE(Storage::Delete("savePlayer.json"));
        EXPECT_FALSE(Storage::Append("savePlayer.json", "x"));
        // One for each of the three calls that would have changed the file.
        EXPECT_EQ(log.TakeErrors("could not be read in this run"), 3);
        EXPECT_EQ(ReadFile("savePlayer.json"), R"({"Gold":1234})");
    }
}

TEST_F(StorageFiles, AListingThatFailsCostsOnlyWhatItWouldHaveFound) {
    WriteFile("save.json", "kept");
    for (const int failures : {1, 3}) {
        SCOPED_TRACE(failures);
        // A leftover that a start normally clears, and which it can only find through the listing.
        WriteFile("save.json.tmp", "left over");
        Relaunch();
        const auto disk = std::make_shared<FaultyDisk>();
        disk->Fail(FaultyDisk::Call::List, "", std::errc::io_error, failures);
        world->Provide<Disk>(disk);
        EXPECT_EQ(Storage::Read("save.json"), "kept");
        // After one failure the listing is tried again and the leftover goes. After three it
        // stays, but reading, writing and the later listing work as usual, and the listing does
        // not show it.
        EXPECT_EQ(fs::exists(dataFolder / "save.json.tmp"), failures == 3) << "a leftover waits for the next start";
        if (failures == 3)
            EXPECT_EQ(log.TakeErrors("Cannot list the data folder"), 1);
        EXPECT_TRUE(Storage::Write("other.json", "x"));
        EXPECT_THAT(Storage::List(), testing::ElementsAre("other.json", "save.json"));
    }
}

/// A lock that fails for another cause than another game says so, with the cause: the game reads and saves nothing.
TEST_F(StorageFiles, ALockThatFailsIsToldByItsCause) {
    WriteFile("save.json", "kept");
    const std::pair<FaultyDisk::Call, std::errc> cases[] = {
        {FaultyDisk::Call::Lock, std::errc::no_lock_available},
        {FaultyDisk::Call::OpenLock, std::errc::permission_denied},
    };
    for (const auto& [call, error] : cases) {
        const std::string cause = std::make_error_code(error).message();
        SCOPED_TRACE(cause);
        Relaunch();
        const auto disk = std::make_shared<FaultyDisk>();
        // Fails without end, so that the second attempt, made by the write, meets the same error.
        disk->Fail(call, "", error, std::numeric_limits<int>::max());
        world->Provide<Disk>(disk);
        std::vector<Storage::Cause> causes;
        Storage::Failed().Add([&](std::string_view, Storage::Cause seen) { causes.push_back(seen); });
        EXPECT_EQ(Storage::Own(), Storage::Ownership::Unlocked);
        // The folder can be read without the lock, but nothing is written to it.
        EXPECT_GE(log.TakeErrors("Cannot lock the data folder"), 1);
        EXPECT_EQ(Storage::Read("save.json"), "kept");
        EXPECT_FALSE(Storage::Write("save.json", "mine")); // Which tries the lock again.
        EXPECT_EQ(log.TakeErrors("the data folder's lock could not be taken"), 1);
        EXPECT_EQ(log.TakeErrors(cause), 1);
        EXPECT_THAT(causes, testing::ElementsAre(Storage::Cause::Other));
        // The message for a lock held by someone else would send the player looking for a second
        // game that is not there.
        EXPECT_EQ(log.Count("another game"), 0);
        EXPECT_EQ(ReadFile("save.json"), "kept");
    }
}

/// The folder is the one that the system finds by its path: through a link and "..", that is beside the link's target.
TEST_F(StorageFiles, AFolderNamedThroughALinkIsTheOneTheSystemFinds) {
    Quit();
    const fs::path base = dataFolder.string() + "-spelled";
    fs::create_directories(base / "elsewhere" / "inner");
    fs::create_symlink(base / "elsewhere" / "inner", base / "link");
    // The system follows the link to elsewhere/inner, and ".." then leads to elsewhere, so the
    // folder is elsewhere/data. Shortening the text of the path first would drop "link/.." and end
    // up in a different folder, beside the link.
    world = std::make_unique<World>(WorldSettings{base / "link" / ".." / "data"});
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned);
    EXPECT_TRUE(Storage::Write("a.json", "a"));
    EXPECT_EQ(Storage::Read("a.json"), "a");
    EXPECT_THAT(Storage::List(), testing::ElementsAre("a.json"));
    const fs::path real = base / "elsewhere" / "data";
    EXPECT_TRUE(fs::exists(real / "a.json"));
    // The same folder by its other name is locked.
    const int other = ::open((real / "storage.lock").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    Quit();
    fs::remove_all(base);
}

/// A hard link planted in the folder is another name of a file outside: nothing is written through it.
TEST_F(StorageLinks, NothingIsWrittenThroughAHardLink) {
    for (const char* name : {"a.json.tmp", "analytics.jsonl", "storage.journal.tmp"}) {
        SCOPED_TRACE(name);
        Relaunch();
        Storage::List(); // The start is over.
        // A hard link looks like any regular file and its type does not give it away. Opening it
        // for writing would change the file outside.
        fs::create_hard_link(outside / "precious", dataFolder / name);
        if (std::string_view(name) == "analytics.jsonl") {
            EXPECT_TRUE(Storage::Append(name, "line\n"));
            EXPECT_EQ(ReadFile(name), "line\n");
            EXPECT_EQ(log.Count("no file of ours"), 1);
        } else if (std::string_view(name) == "a.json.tmp") {
            EXPECT_TRUE(Storage::Write("a.json", "new"));
            EXPECT_EQ(ReadFile("a.json"), "new");
            // Planted again while the write is under way, after the leftover was cleared: the staged file is made new.
            const auto disk = std::make_shared<FaultyDisk>();
            // Runs with the disk's operations and plants the link again as soon as the name is
            // free, which is just after the leftover was moved out of the way.
            disk->onOperation = [&] {
                if (!fs::exists(dataFolder / name))
                    fs::create_hard_link(outside / "precious", dataFolder / name);
            };
            world->Provide<Disk>(disk);
            // The staged file must be created and never merely opened, so an existing name is an
            // error. The write fails and a.json keeps what it had.
            EXPECT_FALSE(Storage::Write("a.json", "newer"));
            EXPECT_EQ(log.TakeErrors("File exists"), 1);
            EXPECT_EQ(ReadFile("a.json"), "new");
            world->Provide<Disk>(std::make_shared<Disk>());
        } else {
            // A change of two files needs the journal, and so meets the link at the journal's
            // staged name.
            Storage::Change both;
            Storage::Write("a.json", "a");
            Storage::Write("b.json", "b");
            EXPECT_TRUE(both.Commit());
        }
        EXPECT_EQ(Outside(), "precious");
        log.Clear();
    }
}

TEST_F(StorageFiles, ANameWithANulIsRefusedEverywhere) {
    using namespace std::string_literals;
    // The literal's suffix keeps the NUL as the last of 13 characters. Without it the name would
    // be just that of the lock file.
    const std::string name = "storage.lock\0"s;
    EXPECT_FALSE(Storage::Write(name, "x"));
    EXPECT_FALSE(Storage::Delete(name));
    EXPECT_FALSE(Storage::Append(name, "x"));
    EXPECT_FALSE(Storage::Exists(name));
    EXPECT_EQ(Storage::Read(name), std::nullopt);
    // Nor does the name's NUL reach the log, which would then read as binary.
    const auto noNul = [&] {
        for (const Log::Line& line : log.Lines())
            EXPECT_EQ(line.text.find('\0'), std::string::npos) << line.text;
    };
    noNul();
    // One for each call that would change something; Exists and Read only answer that there is
    // nothing.
    EXPECT_EQ(log.TakeErrors("holds a NUL"), 3);

    // A journal of either version that names it is damage: the lock stays, and stays held.
    const auto fnv = [](std::string_view bytes) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char byte : bytes)
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        return hash;
    };
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        Quit();
        auto list = nlohmann::ordered_json::array();
        list.push_back({{"name", name}, {"delete", true}});
        list.push_back({{"name", "b.json"}, {"delete", true}});
        // The check is made in the way that belongs to the version, so the journal can be refused
        // only for the name inside it.
        const std::uint64_t check = version == 1 ? fnv(list.dump()) : Hash(list.dump());
        WriteFile("storage.journal",
                  nlohmann::ordered_json{{"version", version}, {"files", list}, {"check", check}}.dump());
        Relaunch();
        EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned);
        EXPECT_EQ(log.Count("torn or damaged"), 1);
        noNul();
        // A deletion by a C string would end at the NUL and take away the lock file. Another game
        // could then make a new one and lock it while this World still held the old.
        EXPECT_TRUE(fs::exists(dataFolder / "storage.lock"));
        const int other = ::open((dataFolder / "storage.lock").c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "a second game could start";
        ::close(other);
        log.Clear();
    }
}

TEST_F(StorageFiles, AWriteIsRefusedWhereItsReadWouldBe) {
    const std::string huge(Disk::MostBytes + 1, ' ');
    std::vector<Storage::Cause> causes;
    Storage::Failed().Add([&](std::string_view, Storage::Cause seen) { causes.push_back(seen); });
    EXPECT_FALSE(Storage::Write("save.json", huge));
    // A change holds only what is read back, whatever bound its write names.
    for (const std::uintmax_t mostBytes : {Disk::MostBytes, huge.size()}) {
        Storage::Change change;
        Storage::Write("a.json", "a");
        Storage::Write("save.json", huge, mostBytes);
        EXPECT_FALSE(change.Commit());
    }
    // One for the write alone and one for each of the two changes.
    EXPECT_EQ(log.TakeErrors("more than the"), 3);
    log.TakeErrors("dropped whole");
    EXPECT_EQ(causes.size(), 3U);
    EXPECT_THAT(Storage::List(), testing::IsEmpty());
    // Exactly the bound is still accepted, and after the restart it is read back whole.
    EXPECT_TRUE(Storage::Write("save.json", std::string(Disk::MostBytes, ' ')));
    // A file that is never read back may be larger where its own bound allows, and only there.
    EXPECT_FALSE(Storage::Write("shot.png", huge, huge.size() - 1));
    EXPECT_EQ(log.TakeErrors("more than the"), 1);
    EXPECT_TRUE(Storage::Write("shot.png", huge, huge.size()));
    EXPECT_EQ(fs::file_size(dataFolder / "shot.png"), huge.size());
    Relaunch();
    EXPECT_EQ(Storage::Read("save.json")->size(), Disk::MostBytes);
    Disk disk;
    disk.Open(dataFolder);
    EXPECT_THROW(disk.Write("other.json", huge), std::system_error);
    // Five bytes against a bound of four. The refusal comes before anything is made, so no file of
    // that name exists afterwards.
    EXPECT_THROW(disk.Write("other.json", "small", 4), std::system_error);
    EXPECT_FALSE(fs::exists(dataFolder / "other.json"));
}

TEST_F(StorageFiles, AHeldFileTakesNoAppend) {
    WriteFile("analytics.jsonl", "{\"a\":1}\n");
    const auto disk = std::make_shared<FaultyDisk>();
    // Three failures use up the attempts of one read, which is what makes the file held.
    disk->Fail(FaultyDisk::Call::Read, "analytics.jsonl", std::errc::io_error, 3);
    world->Provide<Disk>(disk);
    EXPECT_EQ(Storage::Read("analytics.jsonl"), std::nullopt);
    EXPECT_FALSE(Storage::Append("analytics.jsonl", "{\"b\":2}\n"));
    // The first is from the read and the second from the refused append. A line added now would go
    // into a file whose state nobody knows.
    EXPECT_EQ(log.TakeErrors("analytics.jsonl"), 2);
    EXPECT_EQ(ReadFile("analytics.jsonl"), "{\"a\":1}\n");
}

/// A folder that takes no writes is read under a shared lock; once it takes them, the exclusive lock is tried, and
/// where another game reads too, the shared lock stays held.
TEST_F(StorageFiles, AFailedTryForTheExclusiveLockKeepsTheSharedOne) {
    WriteFile("save.json", "kept");
    Relaunch();
    const auto disk = std::make_shared<FaultyDisk>();
    disk->takesWrites = false;
    world->Provide<Disk>(disk);
    EXPECT_EQ(Storage::Own(), Storage::Ownership::ReadOnly);

    const fs::path lock = dataFolder / "storage.lock";
    const int reader = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // A second reader. Two shared locks go together, but an exclusive one has to wait until the
    // other is gone.
    ASSERT_EQ(::flock(reader, LOCK_SH | LOCK_NB), 0);
    disk->takesWrites = true;
    // Changing a lock from shared to exclusive is not one step with flock: the old lock may be
    // given up before the new one is refused. The World must therefore make sure that it still
    // holds the shared one.
    EXPECT_EQ(Storage::Own(), Storage::Ownership::ReadOnly) << "another game reads the folder";
    ::close(reader);
    const int writer = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // The reader has been closed, so nothing but the World's own shared lock can stand in the way
    // here.
    EXPECT_NE(::flock(writer, LOCK_EX | LOCK_NB), 0) << "the shared lock was lost";
    ::close(writer);

    EXPECT_EQ(Storage::Own(), Storage::Ownership::Owned) << "the other game is gone";
    EXPECT_TRUE(Storage::Write("save.json", "mine"));
}

/// What is moved aside lasts a loss of power, as what is written does: the damaged file is not back in its place.
TEST_F(StorageFiles, AMoveAsideOutlivesALossOfPower) {
    WriteFile("savePlayer.json", std::string(Disk::MostBytes + 1, '{'));
    Relaunch();
    const auto disk = std::make_shared<FaultyDisk>();
    world->Provide<Disk>(disk);
    EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
    EXPECT_EQ(log.TakeErrors("is kept as savePlayer.json.bad-1"), 1);
    Quit();
    // Drops what was not flushed. A rename without a flush of its folder could be undone by this,
    // and the oversized file would be back under its old name.
    disk->PowerLoss();
    EXPECT_FALSE(fs::exists(dataFolder / "savePlayer.json"));
    EXPECT_EQ(fs::file_size(dataFolder / "savePlayer.json.bad-1"), Disk::MostBytes + 1);
}

TEST_F(StorageFiles, AWorldWithoutADataFolderHasNothingAndChangesNothing) {
    Quit();
    WriteFile("savePlayer.json", "{}");
    const fs::path before = fs::current_path();
    // An empty folder name taken as a relative path would mean the current folder. Here that
    // folder holds a file of the right name, so such a mistake would be seen at once.
    fs::current_path(dataFolder);
    world = std::make_unique<World>(WorldSettings{});
    EXPECT_EQ(Storage::Own(), Storage::Ownership::Unlocked);
    EXPECT_FALSE(Storage::Exists("savePlayer.json"));
    EXPECT_EQ(Storage::Read("savePlayer.json"), std::nullopt);
    EXPECT_FALSE(Storage::Held("savePlayer.json"));
    EXPECT_THAT(Storage::List(), testing::IsEmpty());
    EXPECT_FALSE(Storage::Write("savePlayer.json", "mine"));
    EXPECT_EQ(log.TakeErrors("no data folder"), 1);
    // The current folder belongs to the whole process and would otherwise stay changed for the
    // tests that follow.
    fs::current_path(before);
    EXPECT_EQ(ReadFile("savePlayer.json"), "{}");
}

} // namespace
} // namespace gloomers
