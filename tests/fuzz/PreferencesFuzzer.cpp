#include "engine/storage/Preferences.h"

#include "fuzz/FuzzWorld.h"

/// Any "prefs.json" is either read or kept aside, and the store works afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    FuzzWorld game;
    game.WriteFile(Preferences::FileName, AsText(data, size));
    const std::string team = Preferences::GetString("TeamPlayer");
    Preferences::SetInt("Probe", 7);
    if (game.log.TakeErrors("prefs.json") > 0)
        Require(game.ReadFile("prefs.json.bad-1") == AsText(data, size), "a damaged file is kept");

    game.Relaunch();
    Require(Preferences::GetInt("Probe") == 7 && Preferences::GetString("TeamPlayer") == team, "values are stored");
    return 0;
}
