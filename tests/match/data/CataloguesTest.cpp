/*
 * Checks the game's catalogues against each other, and checks that mistakes in them are reported
 * with their place. The first tests walk the loaded data and follow its links: from items to the
 * rank track or wheel, from gloomers to their sounds, from reward cards to rank bands. The later
 * ones spoil a value, either in the text before parsing or in the loaded catalogue, and expect an
 * AssetError that names the file and the entry.
 */
#include "match/data/Catalogues.h"

#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "engine/storage/Assets.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "support/WorldFixture.h"

#include <algorithm>

namespace gloomers {
namespace {

using DataCatalogues = WorldFixture;

/// Whether the rank track or the wheel pays the item, if that is the way it is meant to be got.
bool CanBeGot(const Unlockable& item, RewardType card, SpinType slot) {
    const Catalogues& catalogues = Catalogues::Get();
    switch (item.ArType) {
    // A default item has no other way to be got, so it must be unlocked from the start.
    case ArchiveType::Default:
        return item.Unlock;
    case ArchiveType::Rank:
        return std::ranges::any_of(catalogues.rewards.RewardDataList, [&](const RewardData& reward) {
            // Type, id and rank must all agree: a card for the right item at another rank does not
            // count.
            return reward.type == card && reward.IdData == item.Id && reward.Rank == item.ArRank;
        });
    case ArchiveType::Spin:
        return std::ranges::any_of(catalogues.wheel.ListSlotData, [&](const SpinSlotData& prize) {
            return prize.SlotType == slot && prize.IdData == item.Id;
        });
    // The remaining kinds do not depend on the track or the wheel, so there is nothing to look up
    // for them.
    default:
        return true;
    }
}

TEST_F(DataCatalogues, EveryItemCanBeGotAndEveryGloomerHasItsVoice) {
    PlaceDataManager();
    const AudioManager& audio = PlaceAudioManager();
    const Catalogues& catalogues = Catalogues::Get();
    // Toasty's entry names no jumpscare of its own, so it screams the common one.
    EXPECT_EQ(catalogues.FindGloomer(2)->JumpscareSound, "Jumpscare");
    for (const GunData* gun : catalogues.guns.GunsDataList)
        EXPECT_TRUE(CanBeGot(*gun, RewardType::Gun, SpinType::Gun)) << gun->Name;
    for (const Gloomer* gloomer : catalogues.gloomers.Gloomers) {
        EXPECT_TRUE(CanBeGot(*gloomer, RewardType::GBot, SpinType::Gbot)) << gloomer->Name;
        EXPECT_TRUE(audio.SoundBot.contains(gloomer->SoundName) && audio.SoundBot.contains(gloomer->JumpscareSound));
    }
    for (const PlayerSkin* skin : catalogues.skins.SkinList) {
        EXPECT_TRUE(CanBeGot(*skin, RewardType::Skin, SpinType::Skin)) << skin->Name;
        EXPECT_NE(skin->ArType, ArchiveType::Ads) << "the shop has no ads for human skins";
    }
    // Code may use one index for both lists, so they must keep the same order. The call to at()
    // throws if the catalogue has fewer guns than there are names.
    for (std::size_t id = 0; id < ConstantString::NAMEGUNS.size(); ++id)
        EXPECT_EQ(catalogues.guns.GunsDataList.at(id)->Name, ConstantString::NAMEGUNS[id]);
}

TEST_F(DataCatalogues, EachCardOfTheTrackStandsWhereItsRankBegins) {
    const Catalogues& catalogues = Catalogues::Get();
    for (const RewardData& card : catalogues.rewards.RewardDataList) {
        // A card's rank serves as an index into the bands. A negative one becomes huge in the
        // cast, so at() throws for it too.
        const RankData& band = catalogues.ranks.RankListData.at(static_cast<std::size_t>(card.Rank));
        // The lower edge of a band does not belong to it, so the first whole rank inside is
        // MinRank + 1.
        EXPECT_EQ(card.TotalRank, band.MinRank + 1);
        EXPECT_EQ(card.IconRank, band.RankIc);
    }
}

TEST_F(DataCatalogues, AMistakeIsReportedWithItsFileAndField) {
    // The text in right must occur in the file, since replace throws if find comes back with npos.
    // Its first occurrence is the one changed, and field names the entry where that occurrence
    // lies.
    struct Mistake {
        std::string file, right, wrong, field;
    };
    const Mistake mistakes[] = {
        {"guns.json", R"("Price": 300)", R"("Price": -300)", "guns[1].Price"},
        {"guns.json", R"("Id": 2,)", R"("Id": 3,)", "guns[2].Id"},
        {"gloomers.json", R"("ArType": "Coins")", R"("ArType": "Gems")", "gloomers[1].ArType"},
        {"gloomers.json", R"("normal": [0)", R"("normal": [40)", "normal[0]"},
        {"maps.json", R"("MapID": 1,)", R"("MapID": 0,)", "maps[1].MapID"},
        {"maps.json", "sprites/maps/2", "sprites/maps/two", "maps[2].MapImg"},
        {"rewards.json", R"("IdData": 5)", R"("IdData": 55)", "cards[1].IdData"},
    };
    for (const Mistake& mistake : mistakes) {
        // Catalogues asks this function for each of its files. They are read as they stand except
        // for the one under test, so the mistake is the only difference from good data.
        const auto source = [&](std::string_view file) {
            std::string text = Assets::Read("data/" + std::string(file));
            if (file == mistake.file)
                text.replace(text.find(mistake.right), mistake.right.size(), mistake.wrong);
            return JsonNode::Parse(text, std::string(file));
        };
        // The catalogue is built inside the lambda because the error is thrown while it is being
        // constructed.
        EXPECT_THAT([&] { Catalogues{source}; },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(mistake.file + ": " + mistake.field)));
    }
}

TEST_F(DataCatalogues, ANameThatLeadsNowhereIsReportedAtBoot) {
    RegisterContent();
    PlaceDataManager();
    const AudioManager& audio = PlaceAudioManager();
    const auto expectReport = [&audio](const char* text) {
        EXPECT_THAT([&] { CheckCatalogueLinks(audio); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(text)));
    };
    Catalogues& catalogues = Catalogues::Get();
    catalogues.FindGloomer(1)->SoundName = "Kazoo";
    // Faults are not repaired between the checks, so each new one must be reported in spite of
    // those already there.
    expectReport("gloomers.json: Molar: SoundName");
    catalogues.maps.DataMaps[0].MapName = "Atlantis";
    expectReport("maps.json: Toy Town: MapName");
    catalogues.noWeapon->GunItem = {};
    expectReport("guns.json: Hand: GunItem");
}

} // namespace
} // namespace gloomers
