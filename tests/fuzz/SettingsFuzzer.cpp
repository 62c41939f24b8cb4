#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzWorld.h"
#include "shooter/settings/DefaultSettingsPreset.h"
#include "shooter/settings/SettingsManager.h"

namespace {

std::shared_ptr<gloomers::Ferrox::DefaultSettingsPreset> PlaceSettings() {
    using namespace gloomers;
    auto preset = std::make_shared<Ferrox::DefaultSettingsPreset>();
    SceneObject::Create("Settings").AddComponent<Ferrox::SettingsManager>().settingsPreset = preset;
    return preset;
}

} // namespace

/// Whatever "Settings.json" holds, the settings start; a file they refuse is kept whole, and what they write at quit
/// reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    FuzzWorld game;
    game.WriteFile("Settings.json", AsText(data, size));
    auto preset = PlaceSettings();
    game.Step();
    if (game.log.TakeErrors("Settings.json") > 0)
        Require(game.ReadFile("Settings.json.bad-1") == AsText(data, size), "a refused file is kept whole");
    const std::string applied = preset->data.ToJson();

    game.Relaunch();
    preset = PlaceSettings();
    game.Step();
    Require(game.log.TakeErrors("Settings.json") == 0, "what is written is read");
    Require(preset->data.ToJson() == applied, "what is written reads back the same");
    return 0;
}
