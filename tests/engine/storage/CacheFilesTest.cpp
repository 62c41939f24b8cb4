#include "engine/storage/CacheFiles.h"

#include "support/CacheDamage.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using CacheFilesTest = WorldFixture;

TEST_F(CacheFilesTest, WhatIsWrittenIsReadBackUnderItsKeyOnly) {
    EXPECT_FALSE(CacheFiles::Read("light", 1));
    CacheFiles::Write("light", 1, "one");
    CacheFiles::Write("light", 2, "");
    CacheFiles::Write("navigation", 1, "other");
    EXPECT_EQ(CacheFiles::Read("light", 1), "one");
    EXPECT_EQ(CacheFiles::Read("light", 2), "");
    EXPECT_EQ(CacheFiles::Read("navigation", 1), "other");
    EXPECT_FALSE(CacheFiles::Read("light", 3));
    EXPECT_EQ(CacheFiles::FileOf("light", 1).parent_path(), dataFolder / "cache");
}

TEST_F(CacheFilesTest, ADamagedOrForeignFileReadsAsNone) {
    CacheFiles::Write("light", 2, "the other result");
    for (const CacheDamage damage : AllCacheDamage) {
        SCOPED_TRACE(Describe(damage));
        CacheFiles::Write("light", 1, "a result of some length");
        Damage(CacheFiles::FileOf("light", 1), damage, CacheFiles::FileOf("light", 2));
        EXPECT_FALSE(CacheFiles::Read("light", 1));
    }
}

TEST_F(CacheFilesTest, OnlyTheMostRecentFilesOfAKindAreKept) {
    for (std::uint64_t key = 0; key < 30; ++key)
        CacheFiles::Write("light", key, "x");
    CacheFiles::Write("navigation", 0, "x");
    EXPECT_FALSE(CacheFiles::Read("light", 0));
    EXPECT_TRUE(CacheFiles::Read("light", 29));
    EXPECT_TRUE(CacheFiles::Read("navigation", 0));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "cache"))
        files += entry.path().filename().string().starts_with("light-") ? 1 : 0;
    EXPECT_EQ(files, 20);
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

    CacheFiles::Reader cut(std::string_view(out.bytes).substr(0, out.bytes.size() - 1));
    cut.Value<std::uint32_t>();
    EXPECT_THROW(cut.Array<float>(), std::out_of_range);
    // A count that claims more than there is throws before anything is allocated.
    CacheFiles::Writer huge;
    huge.Value(~std::uint64_t{0});
    EXPECT_THROW(CacheFiles::Reader(huge.bytes).Array<double>(), std::out_of_range);
}

} // namespace
} // namespace gloomers
