#include "engine/storage/Storage.h"

#include "engine/storage/Preferences.h"
#include "support/FaultyDisk.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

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
    for (const char* damaged : {"{\"Music\": 1", "[1]", "{\"Music\": 1.5}", ""}) {
        WriteFile("prefs.json", damaged);
        Relaunch();
        EXPECT_FALSE(Preferences::HasKey("Music"));
        const std::string aside = fmt::format("prefs.json.bad-{}", ++number);
        EXPECT_EQ(log.TakeErrors(aside), 1);
        EXPECT_EQ(ReadFile(aside), damaged);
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
