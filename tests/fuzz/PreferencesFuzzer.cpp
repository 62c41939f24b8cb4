#include "engine/storage/Preferences.h"

#include "engine/core/JsonNode.h"
#include "fuzz/FuzzWorld.h"

#include <nlohmann/json.hpp>

namespace {

/// Every text and every whole number of 32 bits of a file that parses as an object is read, whatever else it holds.
void RequireGoodValuesKept(std::string_view text) {
    using namespace gloomers;
    std::vector<std::pair<std::string, JsonNode>> members;
    try {
        members = JsonNode::Parse(text, "input").Members();
    } catch (const AssetError&) {
        return;
    }
    for (const auto& [key, node] : members) {
        const auto& raw = node.Raw();
        if (raw.is_string())
            Require(Preferences::GetString(key, "\x01") == raw.get<std::string>(), "a good text is kept");
        else if (raw.is_number_unsigned() ? raw.get<std::uint64_t>() <= INT32_MAX
                                          : raw.is_number_integer() && raw.get<std::int64_t>() >= INT32_MIN &&
                                                raw.get<std::int64_t>() <= INT32_MAX)
            Require(Preferences::GetInt(key, 0) == raw.get<int>() && Preferences::HasKey(key), "a good number is kept");
    }
}

} // namespace

/// Any "prefs.json" is either read or kept aside, one bad value costs only itself, and the store works afterwards.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    FuzzWorld game;
    game.WriteFile(Preferences::FileName, AsText(data, size));
    const std::string team = Preferences::GetString("TeamPlayer");
    RequireGoodValuesKept(AsText(data, size));
    Preferences::SetInt("Probe", 7);
    if (game.log.TakeErrors("prefs.json") > 0)
        Require(game.ReadFile("prefs.json.bad-1") == AsText(data, size), "a damaged file is kept");

    game.Relaunch();
    Require(Preferences::GetInt("Probe") == 7 && Preferences::GetString("TeamPlayer") == team, "values are stored");
    return 0;
}
