#include "content/Content.h"
#include "content/boot/DataContent.h"
#include "engine/core/JsonNode.h"
#include "fuzz/FuzzWorld.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"

/// Whatever the save files hold, the game starts, and what it then writes can be read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    try {
        JsonNode::Parse(AsText(data, size), "input");
    } catch (const AssetError&) {
        return 0; // Most inputs end here, and a launch for each of them would teach nothing.
    }

    using Saves = SaveGameManager;
    FuzzWorld game;
    for (const std::string_view file : {Saves::playerPath, Saves::skinPath, Saves::skinBasePath, Saves::gBotPath,
                                        Saves::gBotBasePath, Saves::rewardBasePath})
        game.WriteFile(file, AsText(data, size));
    RegisterContent();
    DataManager& manager = PlaceDataManager();
    game.Step();
    manager.AddGold(100);
    manager.GetPlayerRankIcon();
    manager.SavePlayerData();
    Require(manager.playerData.Gold >= 0, "gold is never negative");
    Require(manager.StoredGold() == manager.playerData.Gold, "the player's file reads back");
    return 0;
}
