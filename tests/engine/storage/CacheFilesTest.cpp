/*
 * Checks the cache of computed results: what is written is read back by kind, key and tag, and
 * anything unusable in a file's place is a miss that the next write replaces. Much of it is about
 * which files go and when. A run keeps what it has itself read or written, older files are thinned
 * out by kind or by map, and leftovers of stopped writes are cleared. The tests play earlier runs
 * by setting file times and starting the World again. The last test covers the reader and writer
 * that turn values and arrays into bytes.
 */
#include "engine/storage/CacheFiles.h"

#include "engine/scene/Scenes.h"
#include "support/CacheDamage.h"
#include "support/WorldFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace gloomers {
namespace {

using CacheFilesTest = WorldFixture;

TEST_F(CacheFilesTest, WhatIsWrittenIsReadBackUnderItsKeyOnly) {
    EXPECT_FALSE(CacheFiles::Read("light", 1));
    CacheFiles::Write("light", 1, "one");
    // An empty result is still a result: Read gives an empty string for it, which differs from the
    // empty optional of a miss.
    CacheFiles::Write("light", 2, "");
    CacheFiles::Write("navigation", 1, "other");
    EXPECT_EQ(CacheFiles::Read("light", 1), "one");
    EXPECT_EQ(CacheFiles::Read("light", 2), "");
    EXPECT_EQ(CacheFiles::Read("navigation", 1), "other");
    EXPECT_FALSE(CacheFiles::Read("light", 3));
    EXPECT_EQ(CacheFiles::FileOf("light", 1).parent_path(), dataFolder / "cache");
}

TEST_F(CacheFilesTest, ADamagedOrForeignFileReadsAsNone) {
    // A whole result under another key, whose path Damage gets along with the file to spoil.
    CacheFiles::Write("light", 2, "the other result");
    for (const CacheDamage damage : AllCacheDamage) {
        SCOPED_TRACE(Describe(damage));
        // Written anew in each round, so that one kind of damage never builds on the one before.
        CacheFiles::Write("light", 1, "a result of some length");
        Damage(CacheFiles::FileOf("light", 1), damage, CacheFiles::FileOf("light", 2));
        EXPECT_FALSE(CacheFiles::Read("light", 1));
    }
}

TEST_F(CacheFilesTest, OnlyTheMostRecentFilesOfAKindAreKeptAndNoneUsedInThisRun) {
    namespace fs = std::filesystem;
    const auto lights = [&] {
        int files = 0;
        // The name begins with the kind, so files of other kinds are not counted.
        for (const auto& entry : fs::directory_iterator(dataFolder / "cache"))
            files += entry.path().filename().string().starts_with("light-") ? 1 : 0;
        return files;
    };
    for (std::uint64_t key = 0; key < 30; ++key)
        CacheFiles::Write("light", key, "x");
    EXPECT_EQ(lights(), 30) << "each was written in this run";

    // Later runs drop the oldest, but not what they used. A time in the future counts as now.
    for (std::uint64_t key = 0; key < 30; ++key)
        fs::last_write_time(CacheFiles::FileOf("light", key),
                            fs::file_time_type::clock::now() +
                                (key < 25 ? std::chrono::hours(1000) : -std::chrono::hours(key)));
    // To the new run these are files of an earlier one. Keys 0 to 24 are dated 1000 hours ahead,
    // and keys 25 to 29 are as many hours old as their number, so 29 is the first that age alone
    // would drop.
    Relaunch();
    EXPECT_TRUE(CacheFiles::Read("light", 29)); // The oldest of all.
    // This write does the pruning. The read of 29 just before it counts as a use in this run and
    // keeps that file.
    CacheFiles::Write("light", 30, "x");
    CacheFiles::Write("navigation", 0, "x");
    // 31 files of the kind come down to 20. The navigation file does not count towards them, and
    // 28 and 27, old and unused, are among the 11 that go.
    EXPECT_EQ(lights(), 20);
    EXPECT_TRUE(CacheFiles::Read("light", 29));
    EXPECT_TRUE(CacheFiles::Read("light", 30));
    EXPECT_TRUE(CacheFiles::Read("navigation", 0));
    EXPECT_FALSE(CacheFiles::Read("light", 28));
    EXPECT_FALSE(CacheFiles::Read("light", 27));
}

/// A run of the game that knows ToyTown and HedgeMaze writes ToyTown's light, on a cache that earlier runs left.
TEST_F(CacheFilesTest, PruningKeepsTheFilesOfTheScenesThatTheGameKnowsAndDropsTheRest) {
    namespace fs = std::filesystem;
    using std::chrono::hours;
    /// A file that an earlier run left, written so long ago (in the future where negative), whether it is kept, and
    /// whether this run reads it first.
    struct Earlier {
        std::string_view kind;
        std::uint64_t key;
        std::string_view tag;
        // Subtracted from the current time when the file is dated, so a negative age lies in the
        // future.
        hours age;
        bool kept;
        bool read = false;
        // Appended to the path as text, since the leftover is a sibling of the file and not
        // something inside it.
        std::string staged = {}; ///< What follows the file's name, for the leftover of a write.
    };
    struct Case {
        const char* what;
        std::vector<Earlier> files;
    };
    // Among the cases, a known map keeps two unused files of a kind: of HedgeMaze's keys 5, 6 and
    // 7 the oldest, 7, goes. Files that this run has read come on top of that, which is why
    // ToyTown's 5 and 6 both stay beside the new 1.
    std::vector<Case> cases = {
        {"another map's older bake survives a write", {{"light", 2, "HedgeMaze", hours(1000), true}}},
        {"a file of no map goes",
         {{"light", 3, "Gone", hours(1), false},
          {"light", 4, "", hours(1), false},
          {"navigation", 3, "Gone", hours(1), false},
          {"navigation", 3, "HedgeMaze", hours(1), true}}},
        {"a leftover goes", {{"light", 5, "HedgeMaze", hours(0), false, false, ".999999999.new"}}},
        {"a map's oldest beyond a few go, and one dated in the future counts among the newest",
         {{"light", 5, "HedgeMaze", -hours(1000), true},
          {"light", 6, "HedgeMaze", hours(1), true},
          {"light", 7, "HedgeMaze", hours(2), false}}},
        {"a file of this run stays, beyond a map's few or of no map where it is the first read",
         {{"light", 3, "Gone", hours(1), true, true},
          {"light", 5, "ToyTown", hours(9), true, true},
          {"light", 6, "ToyTown", hours(8), true, true}}},
    };
    // Files of no map, of the kind written, dated in the future: they go, and push out nothing.
    for (Case& test : cases)
        for (std::uint64_t key = 100; key < 125; ++key)
            test.files.push_back({"light", key, "", -hours(87'600), false});
    const auto fileOf = [](const Earlier& earlier) {
        return fs::path(CacheFiles::FileOf(earlier.kind, earlier.key, earlier.tag).string() + earlier.staged);
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(dataFolder / "cache");
        fs::create_directories(dataFolder / "cache");
        for (const Earlier& earlier : test.files) {
            // What is read later has to be a valid cache file, so the cache writes it. For the
            // others only name and date matter, and plain text will do.
            if (earlier.read)
                CacheFiles::Write(earlier.kind, earlier.key, "an earlier run's", earlier.tag);
            else
                std::ofstream(fileOf(earlier)) << "an earlier run's";
            fs::last_write_time(fileOf(earlier), fs::file_time_type::clock::now() - earlier.age);
        }
        // Ends the run that wrote the files, so that none of them counts as used by the run under
        // test.
        Relaunch();
        for (const char* map : {"ToyTown", "HedgeMaze"})
            Scenes::Current().Register(map, [] {});
        // The reads come before the write, because it is the write that prunes and it must find
        // these files already in use.
        for (const Earlier& earlier : test.files)
            if (earlier.read)
                EXPECT_EQ(CacheFiles::Read(earlier.kind, earlier.key, earlier.tag), "an earlier run's");
        CacheFiles::Write("light", 1, "ToyTown's light", "ToyTown");
        EXPECT_TRUE(CacheFiles::Read("light", 1, "ToyTown"));
        for (const Earlier& earlier : test.files)
            EXPECT_EQ(fs::exists(fs::symlink_status(fileOf(earlier))), earlier.kept) << fileOf(earlier).filename();
    }
}

TEST_F(CacheFilesTest, WhateverStandsInAFilesPlaceIsAMissAndIsReplaced) {
    namespace fs = std::filesystem;
    const fs::path file = CacheFiles::FileOf("light", 1);
    const fs::path outside = dataFolder / "elsewhere.bin";
    CacheFiles::Write("light", 2, "a result");
    // The link's target is itself a valid cache file, so it is not refused for being no cache file
    // at all.
    fs::copy_file(CacheFiles::FileOf("light", 2), outside);
    const std::pair<const char*, std::function<void()>> places[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
        {"a sparse file of 200 GB",
         [&] { fs::resize_file(CacheFiles::FileOf("light", 1), std::uintmax_t{200} << 30U); }},
        {"a link to a sound file", [&] { fs::create_symlink(outside, file); }},
    };
    for (const auto& [what, make] : places) {
        SCOPED_TRACE(what);
        CacheFiles::Write("light", 1, "a result");
        // The sparse file is made by stretching the one just written, so that one has to stay. The
        // others need the name to be free.
        if (std::string_view(what) != "a sparse file of 200 GB")
            fs::remove(file);
        make();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(CacheFiles::Read("light", 1));
        // Opening a FIFO that nobody writes to would block, and reading 200 GB of zeros would take
        // far longer than a second.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        CacheFiles::Write("light", 1, "the new result");
        EXPECT_EQ(CacheFiles::Read("light", 1), "the new result");
        // The status is that of the entry itself, not of a link's target, so a link that was
        // written through would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
    EXPECT_EQ(ReadBytes(outside), ReadBytes(CacheFiles::FileOf("light", 2))) << "the link was followed";
}

/// A link in the cache folder's place is damage: it is kept aside, a real folder is made, and nothing that the link
/// points to is touched, even what is named as a file of the cache.
TEST_F(CacheFilesTest, ALinkInTheFoldersPlaceIsKeptAsideAndNothingOutsideIsTouched) {
    namespace fs = std::filesystem;
    const fs::path outside = dataFolder.string() + "-outside";
    // The name under which this very process stages its write: the file's name, the process id and
    // ".new".
    const std::string staged = fmt::format("{}.{}.new", CacheFiles::FileOf("light", 1).filename().string(), ::getpid());
    // Folders under the two names that the write uses. Cleaning up or renaming through the link
    // would have to disturb them.
    for (const std::string& name : {staged, CacheFiles::FileOf("light", 1).filename().string()})
        fs::create_directories(outside / name / "inside");
    fs::create_symlink(outside, dataFolder / "cache");

    CacheFiles::Write("light", 1, "a result");
    EXPECT_EQ(CacheFiles::Read("light", 1), "a result");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dataFolder / "cache")));
    // The link itself is moved, so it still points to the same place under its new name.
    EXPECT_EQ(fs::read_symlink(dataFolder / "cache.bad-1"), outside);
    EXPECT_TRUE(fs::exists(outside / staged / "inside"));
    EXPECT_TRUE(fs::exists(outside / CacheFiles::FileOf("light", 1).filename() / "inside"));
    fs::remove_all(outside);
}

TEST_F(CacheFilesTest, AWriteThatItsReadWouldRefuseIsNotStored) {
    // A payload of exactly MostBytes is already refused here, and it leaves no file behind.
    CacheFiles::Write("light", 1, std::string(CacheFiles::MostBytes, ' '));
    EXPECT_FALSE(CacheFiles::Read("light", 1));
    EXPECT_FALSE(std::filesystem::exists(CacheFiles::FileOf("light", 1)));
}

TEST_F(CacheFilesTest, WritesThatStoppedLeaveNothingOnceAnotherIsDone) {
    namespace fs = std::filesystem;
    const std::string base = CacheFiles::FileOf("light", 1).string();
    const auto staged = [&](long pid) { return fs::path(fmt::format("{}.{}.new", base, pid)); };
    // Far above the highest process id that Linux gives out, so no living process can own it.
    const fs::path killed = staged(999'999'999);
    const fs::path running = staged(1); // Still being written by a process that is alive.
    // The parent process is alive too, so it is the age of two hours set below that gives this
    // file away as abandoned.
    const fs::path forgotten = staged(::getppid());
    fs::create_directories(dataFolder / "cache");
    for (const fs::path& file : {killed, running, forgotten})
        std::ofstream(file) << "half a bake";
    fs::last_write_time(forgotten, fs::file_time_type::clock::now() - std::chrono::hours(2));
    // It ends as a staged file does, but its name is not one of the cache's, so it has to stay.
    const fs::path other = dataFolder / "cache" / "notes.txt.1.new";
    std::ofstream(other) << "not ours";

    // A write of another kind under another key still clears the leftovers of "light".
    CacheFiles::Write("navigation", 5, "x");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(forgotten));
    EXPECT_TRUE(fs::exists(other));

    // A later run that finds all it needs, and writes nothing, still looks for them.
    std::ofstream(killed) << "half a bake";
    Relaunch();
    EXPECT_TRUE(CacheFiles::Read("navigation", 5));
    EXPECT_FALSE(fs::exists(killed));
}

TEST(CacheReader, RefusesToRunPastTheEnd) {
    CacheFiles::Writer out;
    out.Value(std::uint32_t{7});
    out.Array(std::vector<float>{1, 2});
    CacheFiles::Reader whole(out.bytes);
    EXPECT_EQ(whole.Value<std::uint32_t>(), 7u);
    EXPECT_EQ(whole.Array<float>(), (std::vector<float>{1, 2}));
    EXPECT_TRUE(whole.AtEnd());
    EXPECT_THROW(whole.Value<std::uint8_t>(), std::out_of_range);

    // One byte short: the first value is whole, the count still says two floats, and the second of
    // them is cut.
    CacheFiles::Reader cut(std::string_view(out.bytes).substr(0, out.bytes.size() - 1));
    cut.Value<std::uint32_t>();
    EXPECT_THROW(cut.Array<float>(), std::out_of_range);
    // A count that claims more than there is throws before anything is allocated.
    CacheFiles::Writer huge;
    // The largest count there is. Multiplied by the eight bytes of a double it no longer fits into
    // 64 bits, so a check made on the product alone could be misled.
    huge.Value(~std::uint64_t{0});
    EXPECT_THROW(CacheFiles::Reader(huge.bytes).Array<double>(), std::out_of_range);
}

} // namespace
} // namespace gloomers
