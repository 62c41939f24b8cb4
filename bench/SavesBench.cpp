// A start-up on save files far larger than any real player's, yet below the size that is refused unread: 100,000
// unlocked gloomers, or as many rank cards. Each is read and checked, and its entries that name no item are dropped,
// in time in proportion to its size.

#include "BenchGame.h"
#include "content/boot/DataContent.h"
#include "match/data/DataManager.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr int StartSamples = 5;
constexpr int Entries = 100000;

std::string UnlockedGloomers() {
    std::string text = R"({"GBossWrapper":[)";
    for (int i = 0; i < Entries; ++i)
        text += fmt::format(R"({}{{"Id":{},"CurrentAds":{}}})", i == 0 ? "" : ",", i, i);
    return text + "]}";
}

std::string RankCards() {
    std::string text = R"({"ReBaseWrapper":[)";
    for (int i = 0; i < Entries; ++i)
        text += fmt::format(R"({}{{"type":3,"IdData":{}}})", i == 0 ? "" : ",", i);
    return text + "]}";
}

void MeasureStart(benchmark::State& state, const std::string& file, const std::string& text) {
    Samples samples;
    for (int i = 0; i < StartSamples; ++i) {
        TestWorld game;
        PlaceDataManager();
        game.WriteFile(file, text);
        game.Relaunch();
        samples.Time([] { PlaceDataManager(); });
    }
    samples.Report(state);
    state.counters["bytes"] = static_cast<double>(text.size());
}

const bool registered = [] {
    RegisterCase(fmt::format("Start/UnlockedGloomers/{}", Entries),
                 [](auto& state) { MeasureStart(state, "saveGBot.json", UnlockedGloomers()); });
    RegisterCase(fmt::format("Start/RankCards/{}", Entries),
                 [](auto& state) { MeasureStart(state, "saveBaseReward.json", RankCards()); });
    return true;
}();

} // namespace
} // namespace gloomers
