#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "engine/core/JsonNode.h"
#include "engine/storage/Storage.h"
#include "fuzz/FuzzWorld.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"

#include <array>

namespace {

using Saves = gloomers::SaveGameManager;
constexpr std::array<std::string_view, 6> SaveFiles{Saves::playerPath, Saves::skinPath,     Saves::skinBasePath,
                                                    Saves::gBotPath,   Saves::gBotBasePath, Saves::rewardBasePath};

constexpr int EarnedGold = 1234;
constexpr int EarnedSkin = 2;
constexpr int EarnedGloomer = 9;

/// A player with gold, a skin and a gloomer, in every file.
void EarnProgress(gloomers::DataManager& manager) {
    manager.AddGold(EarnedGold - manager.playerData.Gold);
    manager.GetUnlockHumanSkins(EarnedSkin);
    manager.GetUnlockGloomer(EarnedGloomer);
}

} // namespace

/// Whatever the save files hold, the game starts, and what it then writes can be read again.
///
/// The input's length picks where it goes: into every file, or into one while the others hold a player's progress.
/// A damaged file then costs only itself: the gold, the skin and the gloomer live on in the other files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    const std::size_t target = size % (SaveFiles.size() + 1);
    const bool everywhere = target == SaveFiles.size();
    if (everywhere) {
        try {
            JsonNode::Parse(AsText(data, size), "input");
        } catch (const AssetError&) {
            return 0; // Most inputs end here, and a launch for each of them would teach nothing.
        }
    }

    FuzzWorld game;
    RegisterContent();
    if (everywhere) {
        for (const std::string_view file : SaveFiles)
            game.WriteFile(file, AsText(data, size));
    } else {
        EarnProgress(PlaceDataManager());
        game.Relaunch();
        RegisterContent();
        game.WriteFile(SaveFiles[target], AsText(data, size));
    }
    DataManager& manager = PlaceDataManager();
    game.Step();
    const std::string damaged = std::string(SaveFiles[everywhere ? 0 : target]) + ".bad-1";
    if (!everywhere && Storage::Exists(damaged)) {
        if (SaveFiles[target] != Saves::playerPath)
            Require(manager.playerData.Gold == EarnedGold, "a damaged file costs no gold");
        Require(manager.FindSkin(EarnedSkin)->Unlock, "a damaged file costs no skin");
        Require(manager.FindGloomer(EarnedGloomer)->Unlock, "a damaged file costs no gloomer");
    }
    manager.AddGold(100);
    manager.GetPlayerRankIcon();
    manager.SavePlayerData();
    Require(manager.playerData.Gold >= 0, "gold is never negative");
    Require(manager.StoredGold() == manager.playerData.Gold, "the player's file reads back");
    return 0;
}
