/*
 * Starts arenas in several game modes and checks what the player and the gloomers receive from the
 * game data. Selections and remote values are set before the arena starts, and the live player,
 * HUD and gloomer are then compared with catalogue entries looked up by number. One test restarts
 * the arena many times, so data changed by one start is still there for the next unless the loop
 * sets it again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "match/audio/AudioManager.h"
#include "screens/match/StatsController.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/weapons/Firearm.h"
#include "support/MatchFixture.h"

#include <set>

namespace gloomers {
namespace {

class DataLoadout : public MatchFixture {
protected:
    DataLoadout() {
        arena.monsters = 2;
        arena.waves.monsters = {1};
    }
};

TEST_F(DataLoadout, TheModeDecidesWhichGunIsHandedOver) {
    constexpr int None = -1;
    struct Case {
        GameMod mode;
        int selected;
        int handed;
        ItemType kind;
        int selectedAfter;
    };
    // Normal with nothing selected hands over gun 0 and stores that choice, while Survival hands
    // over gun 13 and leaves selection 6 alone. Modes without a gun still give one item, of kind
    // Hand.
    const Case cases[] = {{GameMod::Normal, None, 0, ItemType::Pistol_2_Glock18, 0},
                          {GameMod::DeathMatch, 6, 6, ItemType::Rifle_1_AKM, 6},
                          {GameMod::Survival, 6, 13, ItemType::Bazooka, 6},
                          {GameMod::Jumpscare, 6, None, ItemType::Hand, 6},
                          {GameMod::Maze, 6, None, ItemType::Hand, 6},
                          {GameMod::InfinityMaze, None, None, ItemType::Hand, None}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        Data().playerData.PlayerGunSelected = Data().FindGun(test.selected);
        Data().isRetry = true;
        StartArena(test.mode);
        // The maze equips the player once its opening flight is over.
        if (test.mode == GameMod::Maze)
            SkipOpening();
        // Fatal because the next line reads items[0]; a failure here also skips the remaining
        // modes.
        ASSERT_EQ(Player().playerInvent->items.size(), 1u);
        EXPECT_EQ(Player().playerInvent->items[0].As<Ferrox::Firearm>()->ItmType, test.kind);
        EXPECT_FALSE(Data().isRetry);
        EXPECT_EQ(Data().playerData.PlayerGunSelected, Data().FindGun(test.selectedAfter));
        if (const GunData* gun = Data().FindGun(test.handed)) {
            EXPECT_EQ(Player().Damage, gun->Damage);
            EXPECT_EQ(Hud().statsControllerUI->gunIcon->sprite, gun->GunIconUI);
        }
    }
    StartArena(GameMod::Normal, "Monster");
    EXPECT_TRUE(Player().playerInvent->items.empty());
}

TEST_F(DataLoadout, GloomersWearRandomSkinsWithTheRemoteDamageOrUnlockedOnesWithTheirOwn) {
    SetRemote("gloomer_dmg_remote", "17");
    StartArena(GameMod::Normal);
    CharacterStats& gloomer = *Gloomers().at(0);
    std::set<int> worn;
    // If the twelve skins are equally likely, 200 draws miss one with a chance of about 12 *
    // (11/12)^200, roughly three in ten million.
    for (int i = 0; i < 200; ++i) {
        Data().InitializeGloomer(gloomer);
        worn.insert(gloomer.IndexMonster);
    }
    EXPECT_EQ(worn.size(), 12u);
    const Gloomer& skin = *Data().FindGloomer(gloomer.IndexMonster);
    EXPECT_EQ(gloomer.Damage, 17);
    EXPECT_EQ(gloomer.SoundFxBotAudio->clip, AudioManager::Instance()->SoundBot.at(skin.SoundName));

    // Reuses the gloomer that just carried the remote 17, so its damage has to be replaced by the
    // skin's own.
    Data().InitializeGloomerUnlocked(gloomer);
    EXPECT_EQ(gloomer.spriteRend->sprite, Data().FindGloomer(0)->Img);
    EXPECT_EQ(gloomer.Damage, Data().FindGloomer(0)->Damage);
}

} // namespace
} // namespace gloomers
