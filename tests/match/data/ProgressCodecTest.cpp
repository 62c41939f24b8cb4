/*
 * Checks the progress codec against byte streams assembled by hand, so that a mistake shared by
 * the writer and the reader cannot hide in a round trip. Stream appends raw bytes, integers and
 * length-prefixed texts, and End closes the stream and hands out the bytes. These are compared
 * with WriteProgress output or fed to ReadProgress, which must either rebuild the expected model
 * or throw FormatError. A final test covers Base64 in both directions.
 */
#include "match/data/nrbf/ProgressCodec.h"

#include "match/data/Base64.h"
#include "match/data/nrbf/Format.h"

#include <gtest/gtest.h>

namespace gloomers {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Spells a stream out by hand, with none of the codec's own code.
class Stream {
public:
    Stream& Raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    // Each value becomes four bytes, lowest first: 1000 is written as 232, 3, 0, 0, and -1 as four
    // times 255.
    Stream& Ints(std::initializer_list<std::int32_t> values) {
        for (const std::int32_t value : values)
            for (const int shift : {0, 8, 16, 24})
                bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    Stream& Texts(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            // Lengths carry seven bits a byte, low bits first, with the top bit meaning that
            // another byte follows. A length of 300 becomes 172 and 2, since 44 + 2 * 128 = 300.
            // Two bytes reach up to 16383, so a longer text would need another branch here.
            if (text.size() < 128)
                bytes.push_back(static_cast<std::uint8_t>(text.size()));
            else
                Raw({static_cast<std::uint8_t>(text.size() | 128), static_cast<std::uint8_t>(text.size() >> 7)});
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
        return *this;
    }
    Stream& Header(std::int32_t rootId) { return Raw({0}).Ints({rootId, -1, 1, 0}); }
    // Returns a copy, so the result outlives a temporary Stream at the end of a chain. The closing
    // record is also added to the stream itself, so call this once, after everything else.
    Bytes End() { return Raw({11}).bytes; }

private:
    Bytes bytes;
};

constexpr std::string_view GunList = "System.Collections.Generic.List`1[[GunModel, Other]]";

/// A root without type information whose only member is a gun list of `size`; the list's array comes next.
Stream RootWithGunList(std::int32_t size) {
    Stream stream;
    stream.Header(1).Raw({3}).Ints({1}).Texts({"PlayerModel"}).Ints({1}).Texts({"unlockedGun"}).Ints({2});
    // The size comes before the array and no member types are given, so a reader has to know from
    // the names what each member holds. Callers append the array as the value of "_items", then
    // call End.
    stream.Raw({2}).Ints({3}).Texts({GunList}).Ints({2}).Texts({"_size", "_items"}).Ints({size});
    return stream;
}

PlayerModel SeasonedPlayer() {
    PlayerModel model;
    model.playerMapdata = {{0, false, false, true}, {1, true, true, false}, {8, false, true, false}};
    model.unlockedGun = {{0, true, 0, 0}, {7, false, 2, 1}};
    model.firstLoaded = model.ingameTutorial = model.trophyTutorial = model.mazeTutorial = true;
    model.gachaTime = 70000;
    return model;
}

TEST(DataProgressCodec, RecordsSurviveARoundTrip) {
    for (const PlayerModel& model : {PlayerModel{}, SeasonedPlayer()})
        EXPECT_EQ(nrbf::ReadProgress(nrbf::WriteProgress(model)), model);
}

TEST(DataProgressCodec, WritesThePublishedLayout) {
    PlayerModel model;
    model.unlockedGun = {{0, true, 0, 0}, {7, false, 2, 1}};
    model.startTutorial = model.shopTutorial = true;
    model.gachaTime = 3;
    const std::string library = "Gloomers, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string maps = "System.Collections.Generic.List`1[[PlayerMapData, " + library + "]]";
    const std::string guns = "System.Collections.Generic.List`1[[GunModel, " + library + "]]";

    Stream s;
    s.Header(1).Raw({12}).Ints({2}).Texts({library});
    s.Raw({5}).Ints({1}).Texts({"PlayerModel"}).Ints({12});
    s.Texts({"playerMapdata", "unlockedGun", "firstLoaded", "startTutorial", "ingameTutorial", "ingameTutorialLess"});
    s.Texts(
        {"trophyTutorial", "endLevelCoinTutorial", "interactTutorial", "shopTutorial", "mazeTutorial", "gachaTime"});
    s.Raw({3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).Texts({maps, guns}).Raw({1, 1, 1, 1, 1, 1, 1, 1, 1, 8}).Ints({2});
    // The root refers to its lists as objects 3 and 4, which follow later. The nine flags are in
    // member order, so startTutorial and shopTutorial are the second and the eighth.
    s.Raw({9}).Ints({3}).Raw({9}).Ints({4}).Raw({0, 1, 0, 0, 0, 0, 0, 1, 0}).Ints({3});
    s.Raw({4}).Ints({3}).Texts({maps}).Ints({3}).Texts({"_items", "_size", "_version"}).Raw({4, 0, 0});
    // An empty list still has an array of its own: object 5, written next with length 0.
    s.Texts({"PlayerMapData[]"}).Ints({2}).Raw({8, 8}).Raw({9}).Ints({5, 0, 0});
    s.Raw({7}).Ints({5}).Raw({0}).Ints({1, 0}).Raw({4}).Texts({"PlayerMapData"}).Ints({2});
    s.Raw({4}).Ints({4}).Texts({guns}).Ints({3}).Texts({"_items", "_size", "_version"}).Raw({4, 0, 0});
    s.Texts({"GunModel[]"}).Ints({2}).Raw({8, 8}).Raw({9}).Ints({6, 2, 0});
    s.Raw({7}).Ints({6}).Raw({0}).Ints({1, 2}).Raw({4}).Texts({"GunModel"}).Ints({2});
    s.Raw({9}).Ints({7}).Raw({9}).Ints({8});
    s.Raw({5}).Ints({7}).Texts({"GunModel"}).Ints({4}).Texts({"Id", "Unlock", "TotalAds", "CurrentAds"});
    s.Raw({0, 0, 0, 0, 8, 1, 8, 8}).Ints({2}).Ints({0}).Raw({1}).Ints({0, 0});
    // The second gun names object 7 as the source of its layout and gives only its values: Id 7,
    // Unlock false, TotalAds 2, CurrentAds 1.
    s.Raw({1}).Ints({8, 7}).Ints({7}).Raw({0}).Ints({2, 1});

    EXPECT_EQ(nrbf::WriteProgress(model), s.End());
}

TEST(DataProgressCodec, ReadsAnotherWritersStream) {
    Stream s;
    s.Header(40).Raw({12}).Ints({9}).Texts({std::string(200, 'L')});
    s.Raw({5}).Ints({40}).Texts({"PlayerModel"}).Ints({3}).Texts({"gachaTime", "playerMapdata", "unlockedGun"});
    // Members come in a different order from our writer's, and most are absent and must keep their
    // defaults. The map list is null, which has to read as an empty list.
    s.Raw({0, 2, 2, 8}).Ints({9}).Ints({5}).Raw({10}).Raw({9}).Ints({41});
    s.Raw({4}).Ints({41}).Texts({GunList}).Ints({3}).Texts({"_items", "_size", "_version"});
    s.Raw({2, 0, 0, 8, 8}).Raw({9}).Ints({42, 2, 17});
    // A thousand slots: one gun in place, one further on, and nulls in each of their three spellings.
    s.Raw({7}).Ints({42}).Raw({0}).Ints({1, 1000}).Raw({4}).Texts({"GunModel"}).Ints({9});
    s.Raw({3}).Ints({-43}).Texts({"GunModel"}).Ints({2}).Texts({"Unlock", "Id"}).Ints({9}).Raw({1}).Ints({13});
    // The first gun, the reference to 44 and the nulls fill the array exactly: 1 + 1 + 1 + 200 +
    // 797 = 1000. Object 44 is defined only afterwards, so the reference has to be resolved later.
    s.Raw({9}).Ints({44}).Raw({10, 13, 200, 14}).Ints({797});
    s.Raw({1}).Ints({44, -43}).Raw({0}).Ints({4});

    PlayerModel expected;
    expected.gachaTime = 5;
    expected.unlockedGun = {{13, true, 0, 0}, {4, false, 0, 0}};
    EXPECT_EQ(nrbf::ReadProgress(s.End()), expected);
}

TEST(DataProgressCodec, RefusesStreamsThatLie) {
    constexpr std::int32_t Huge = 0x7FFFFFFF;
    Stream deep = RootWithGunList(0);
    // Every array is the single element of the one before it, 99,990 levels deep. The reader must
    // answer with FormatError instead of running out of call stack.
    for (int id = 10; id < 100000; ++id)
        deep.Raw({16}).Ints({id, 1});
    // Each case breaks one promise the stream makes about itself. In "text length", four groups of
    // seven set bits and a final 7 << 28 add up to 0x7FFFFFFF, with no text behind them.
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown class", Stream().Header(1).Raw({2}).Ints({1}).Texts({"Launcher"}).Ints({0}).End()},
        {"member count", Stream().Header(1).Raw({2}).Ints({1}).Texts({"PlayerModel"}).Ints({Huge}).End()},
        {"text length", Stream().Header(1).Raw({12}).Ints({2}).Raw({255, 255, 255, 255, 7}).End()},
        {"no root", Stream().Header(1).End()},
        {"dangling reference", RootWithGunList(0).Raw({9}).Ints({77}).End()},
        {"array length", RootWithGunList(0).Raw({16}).Ints({4, Huge}).End()},
        {"size beyond the array", RootWithGunList(2).Raw({16}).Ints({4, 1}).Raw({10}).End()},
        {"nulls beyond the array", RootWithGunList(0).Raw({16}).Ints({4, 1}).Raw({13, 2}).End()},
        {"root as its own gun", RootWithGunList(1).Raw({16}).Ints({4, 1}).Raw({9}).Ints({1}).End()},
        {"endless nesting", deep.End()},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(nrbf::ReadProgress(bytes), nrbf::FormatError) << name;
    // The same huge length is valid when one run of nulls fills it, so length alone is no ground
    // for refusal. Reserving a slot for each element up front would be ruinous here.
    EXPECT_NO_THROW(nrbf::ReadProgress(RootWithGunList(0).Raw({16}).Ints({4, Huge}).Raw({14}).Ints({Huge}).End()));
}

TEST(DataProgressCodec, RefusesEveryTruncation) {
    const Bytes whole = nrbf::WriteProgress(SeasonedPlayer());
    // Runs from the empty stream to the one lacking just its last byte, so even a missing end
    // record must be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(nrbf::ReadProgress(std::span(whole).first(length)), nrbf::FormatError) << length;
}

TEST(DataBase64, MatchesTheStandardAndRefusesOtherText) {
    // The plain texts cover two, one and no padding characters; the last vector produces both "+"
    // and "/".
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : vectors) {
        const Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    // In turn: a length that is not a multiple of four, a lone character with too few bits for a
    // byte, data after padding, and a space.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm 8"})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

} // namespace
} // namespace gloomers
