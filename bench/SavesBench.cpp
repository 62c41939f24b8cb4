// A start-up on save files far larger than any real player's, yet below the size that is refused unread: 100,000
// unlocked gloomers, or as many rank cards. Each is read and checked, and its entries that name no item are dropped,
// in time in proportion to its size.

#include "BenchGame.h"
#include "content/boot/DataContent.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr int StartSamples = 5;
constexpr int SaveSamples = 50;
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

/// A save as the game makes one on the real disk: the gold alone, one file; or a purchase, the gold with the progress
/// record, two files in one change.
void MeasureSave(benchmark::State& state, bool purchase) {
    TestWorld game;
    Ref<DataManager> data = PlaceDataManager();
    data->AddGold(1'000'000);
    Samples samples;
    for (int i = 0; i < SaveSamples; ++i)
        samples.Time([&] {
            if (!purchase) {
                data->AddGold(-1);
                return;
            }
            PlayerDataChange change;
            data->AddGold(-1);
            data->SaveGameData();
        });
    samples.Report(state);
}

const bool registered = [] {
    RegisterCase("Save/Gold", [](auto& state) { MeasureSave(state, false); });
    RegisterCase("Save/Purchase", [](auto& state) { MeasureSave(state, true); });
    RegisterCase(fmt::format("Start/UnlockedGloomers/{}", Entries),
                 [](auto& state) { MeasureStart(state, "saveGBot.json", UnlockedGloomers()); });
    RegisterCase(fmt::format("Start/RankCards/{}", Entries),
                 [](auto& state) { MeasureStart(state, "saveBaseReward.json", RankCards()); });
    return true;
}();

} // namespace
} // namespace gloomers
