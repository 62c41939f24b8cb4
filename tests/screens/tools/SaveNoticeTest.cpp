/*
 * Checks what the player is told when the disk refuses a read or a write, and that a refused
 * purchase costs nothing. Start stores real progress, then launches the game again on a
 * BrokenDisk, whose two fields decide what fails and can be changed while the game runs. Buy makes
 * a change and tries to commit it. The tests then compare the words of the notice, the logged
 * errors and the gold still held.
 */
#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Hash.h"
#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

namespace gloomers {
namespace {

constexpr const char* Unread =
    "Your saved progress could not be read just now.\nIt is kept, and read again at the next start.";

/// The real disk, but for reads of one file, or writes, that fail with one error.
class BrokenDisk : public Disk {
public:
    // The bare name of the file, without its folder.
    std::string unreadable;
    // While this is unset, writes reach the real disk; once set, it fails the writes of every
    // file, not just of one.
    std::optional<std::errc> writeError;

    std::string Read(const Path& file, std::uintmax_t mostBytes) override {
        // The whole name is compared, so "saveSkin.json" would not also block "saveSkin.json.tmp".
        if (file.filename() == unreadable)
            throw std::system_error(std::make_error_code(std::errc::io_error), file.string());
        return Disk::Read(file, mostBytes);
    }
    void Write(const Path& file, std::string_view bytes, std::uintmax_t mostBytes) override {
        if (writeError)
            throw std::system_error(std::make_error_code(*writeError), file.string());
        Disk::Write(file, bytes, mostBytes);
    }
};

class SaveNotices : public WorldFixture {
protected:
    /// Starts the game's data on the disk, after a first launch that stored some gold, and what `between` leaves.
    void Start(const std::function<void()>& between = {}) {
        RegisterContent();
        // Comes on top of the 100 that a new player has, so the tests expect 1234 where the save
        // is read and 100 where it is not.
        PlaceDataManager().AddGold(1134);
        Quit();
        // Runs after the quit and before the next launch, so files changed here are what that
        // launch finds.
        if (between)
            between();
        Relaunch();
        // The broken disk has to be in place before the data manager, which loads the save. The
        // first launch above does not use it, so its gold is stored even if a test has already
        // named an unreadable file.
        world->Provide<Disk>(disk);
        RegisterContent();
        data = PlaceDataManager();
        Step();
    }

    /// A purchase of a skin.
    bool Buy() {
        // Opened before the two edits so that they are stored or refused together. After a refused
        // commit the gold is back at 1234, not at 1234 - 400 = 834.
        PlayerDataChange change;
        data->AddGold(-400);
        data->GetUnlockHumanSkins(1);
        const bool landed = change.Commit();
        Step();
        return landed;
    }

    // Shared with the World, so a test can still switch faults on after the launch.
    std::shared_ptr<BrokenDisk> disk = std::make_shared<BrokenDisk>();
    Ref<DataManager> data;
    UiDriver ui;
};

TEST_F(SaveNotices, EachNamesTheCauseThatTheGameSaw) {
    const std::pair<std::errc, const char*> cases[] = {
        {std::errc::no_space_on_device, "Could not save. Free some space and try again."},
        {std::errc::read_only_file_system, "Could not save. The game's folder is read-only."},
        {std::errc::permission_denied, "Could not save. The game's folder is read-only."},
        {std::errc::io_error, "Could not save. Please try again."},
    };
    Start();
    EXPECT_FALSE(ui.IsShown("SaveFailed"));
    for (const auto& [error, words] : cases) {
        SCOPED_TRACE(words);
        // Set while the game runs, so loading went well and just the purchase fails.
        disk->writeError = error;
        EXPECT_FALSE(Buy());
        EXPECT_GE(log.TakeErrors("Cannot write"), 1);
        EXPECT_EQ(ui.TextOf("SaveFailed"), words);
        EXPECT_EQ(data->playerData.Gold, 1234);
        // The notice must be gone before the next case, or its old words could be taken for new
        // ones.
        RunFor(3);
        EXPECT_FALSE(ui.IsShown("SaveFailed"));
    }
}

TEST_F(SaveNotices, AFileThatCannotBeReadIsToldOnceAndEveryRefusedSaveAfterIt) {
    disk->unreadable = "savePlayer.json";
    Start();
    EXPECT_GE(log.TakeErrors("Cannot read"), 1);
    EXPECT_EQ(ui.TextOf("SaveFailed"), Unread);
    // It stays long enough to be read.
    RunFor(3);
    // The unread notice outlasts the three seconds within which a failed write's notice goes, and
    // is gone by six.
    EXPECT_TRUE(ui.IsShown("SaveFailed"));
    RunFor(3);
    EXPECT_FALSE(ui.IsShown("SaveFailed"));

    // Another file that cannot be read is not told again; a save that is refused is.
    WriteFile("Settings.json", "{}");
    disk->unreadable = "Settings.json";
    // The failed read yields an empty result instead of throwing, and it leaves an error in the
    // log but no second notice.
    EXPECT_FALSE(Storage::Read("Settings.json"));
    Step();
    EXPECT_GE(log.TakeErrors("Cannot read"), 1);
    EXPECT_FALSE(ui.IsShown("SaveFailed"));
    EXPECT_FALSE(Buy());
    EXPECT_GE(log.TakeErrors("could not be read in this run"), 1);
    EXPECT_EQ(ui.TextOf("SaveFailed"),
              "Could not save: your progress could not be read.\nRestart the game to read it again.");
    // The stored 1234 was not read, so the game runs on a new player's 100, and the refused
    // purchase has not taken it to -300.
    EXPECT_EQ(data->playerData.Gold, 100);
}

/// A stored change whose journal, or a file that it staged, cannot be read: what is stored is read, and nothing saved.
TEST_F(SaveNotices, AnEarlierChangeThatCannotBeReadIsToldAsUnreadAndEverySaveAfterIt) {
    // A journal made by hand that would pass its own checks: the size and hash are those of the
    // two bytes "{}", and the check is the hash of the list exactly as dumped. The ordered type
    // keeps the keys in the order written.
    auto files = nlohmann::ordered_json::array();
    files.push_back({{"name", "saveSkin.json"}, {"size", 2}, {"hash", Hash("{}")}});
    const std::string journal =
        nlohmann::ordered_json{{"version", 2}, {"files", files}, {"check", Hash(files.dump())}}.dump();
    // Reading fails either at the journal itself or at the staged file that it lists.
    for (const char* unreadable : {"storage.journal", "saveSkin.json.tmp"}) {
        SCOPED_TRACE(unreadable);
        Quit();
        // Each pass needs an empty folder. With the save of the pass before, Start would add its
        // gold again and end at 1234 + 1134 = 2368.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove_all(entry.path());
        Relaunch();
        disk = std::make_shared<BrokenDisk>();
        disk->unreadable = unreadable;
        Start([&] {
            WriteFile("saveSkin.json.tmp", "{}");
            WriteFile("storage.journal", journal);
        });
        EXPECT_GE(log.TakeErrors("nothing is saved in this run"), 1);
        EXPECT_EQ(ui.TextOf("SaveFailed"), Unread);
        EXPECT_EQ(data->playerData.Gold, 1234) << "what is stored is read";
        // Long enough for the unread notice to go, so that the words read next belong to the
        // refused save.
        RunFor(6);
        EXPECT_FALSE(Buy());
        EXPECT_GE(log.TakeErrors("nothing is saved in this run"), 1);
        EXPECT_EQ(ui.TextOf("SaveFailed"),
                  "Could not save: your progress could not be read.\nRestart the game to read it again.");
        EXPECT_EQ(data->playerData.Gold, 1234);
    }
}

} // namespace
} // namespace gloomers
