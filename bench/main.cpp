// Whole frames, loads and played matches of the real game, on the real maps. Each case's time is the median of its
// samples.

#include "BenchGame.h"
#include "Launch.h"
#include "Usage.h"
#include "engine/platform/Process.h"
#include "engine/render/Quality.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Disk.h"
#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/spawn/SpawnController.h"
#include "support/Pictures.h"
#include "support/UiDriver.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

namespace gloomers {
namespace {

/// One whole turn of the player.
constexpr int FramesPerTurn = 240;
constexpr int TickSamples = 1200;
constexpr int LoadSamples = 5;
constexpr int MenuSamples = 120;

void DrawFinishedFrame(Renderer& renderer) {
    renderer.DrawFrame(1280, 720);
    renderer.Finish();
}

int CountGloomers() {
    return static_cast<int>(std::ranges::count_if(FindObjectsOfType<CharacterStats>(), [](const auto& actor) {
        return actor->type == CharacterType::AIMonster && !actor->die;
    }));
}

void MeasureTick(benchmark::State& state, const std::string& scene, int gloomers) {
    BenchGame game;
    game.Load(scene);
    Vandor::GameManager& driver = *Vandor::GameManager::Existing();
    const auto topUp = [&] {
        const int missing = std::max(gloomers - CountGloomers(), 0);
        driver.spawnController->SpawnGBotInfiniteMaze(missing, CharacterType::AIMonster);
        driver.numberMonster += missing;
    };
    topUp();
    game.GetUnderWay();
    Samples samples;
    for (int i = 0; i < TickSamples; ++i) {
        topUp();
        samples.Time([&] { game.PlayFrame(); });
    }
    samples.Report(state);
    state.counters["gloomers"] = CountGloomers();
    // A tick that grows linearly with the crowd keeps this flat from 30 gloomers to 240.
    state.counters["cpu_us_per_gloomer"] = state.counters["cpu_ms"] * 1000 / gloomers;
    if (BenchGame::IsMatchOver())
        state.SkipWithError("the match ended");
}

void MeasureFrame(benchmark::State& state, const std::string& scene, int level) {
    BenchGame game;
    Renderer& renderer = Pictures::AttachRenderer();
    Quality::Get().SetLevel(level);
    game.Load(scene);
    game.GetUnderWay();
    DrawFinishedFrame(renderer);

    Samples samples;
    FrameStats total;
    for (int i = 0; i < FramesPerTurn; ++i) {
        samples.Time([&] {
            game.PlayFrame();
            DrawFinishedFrame(renderer);
        });
        total.drawCalls += renderer.Stats().drawCalls;
        total.triangles += renderer.Stats().triangles;
    }
    samples.Report(state);
    state.counters["draws"] = total.drawCalls / FramesPerTurn;
    state.counters["triangles"] = total.triangles / FramesPerTurn;
    // Shows what was measured.
    Pictures::Save(fmt::format("bench-{}-{}", scene, level));
    if (BenchGame::IsMatchOver())
        state.SkipWithError("the match ended");
}

/// Each sample is the first match of a launch: only what the home screen needed has been loaded before. As for a player
/// who has played the map before, the bakes of an earlier launch are in the cache; the first load, which makes them, is
/// left out and reported as `first_ms`.
void MeasureLoad(benchmark::State& state, const std::string& scene) {
    namespace fs = std::filesystem;
    Samples samples;
    Samples first;
    const fs::path kept = fs::temp_directory_path() / fmt::format("gloomers-cache-{}", ::getpid());
    for (int i = 0; i <= LoadSamples; ++i) {
        BenchGame game;
        Renderer& renderer = Pictures::AttachRenderer();
        game.Load("Home");
        DrawFinishedFrame(renderer);
        if (i > 0)
            fs::copy(kept, game.dataFolder / "cache", fs::copy_options::recursive);
        (i == 0 ? first : samples).Time([&] {
            game.Load(scene);
            DrawFinishedFrame(renderer);
        });
        if (i == 0)
            fs::copy(game.dataFolder / "cache", kept, fs::copy_options::recursive);
    }
    fs::remove_all(kept);
    samples.Report(state);
    state.counters["first_ms"] = first.Median() * 1000;
}

/// `button` leads from the first panel to the page; empty for the first panel itself.
void MeasureMenu(benchmark::State& state, const std::string& button) {
    BenchGame game;
    Renderer& renderer = Pictures::AttachRenderer();
    game.Load("Home");
    if (!button.empty())
        UiDriver().Tap(button);
    DrawFinishedFrame(renderer);
    Samples samples;
    for (int i = 0; i < MenuSamples; ++i) {
        samples.Time([&] {
            game.Step();
            DrawFinishedFrame(renderer);
        });
    }
    samples.Report(state);
}

/// The real disk, counting the files it reads.
struct CountingDisk : Disk {
    std::string Read(const Path& file, std::uintmax_t mostBytes) override {
        ++reads;
        return Disk::Read(file, mostBytes);
    }
    int reads = 0;
};

/// How many files a page that stands still reads in a second, as "reads_per_s"; the time is that of its frames.
void MeasureIdleReads(benchmark::State& state, const std::vector<std::string>& buttons) {
    constexpr int Frames = 600;
    BenchGame game;
    game.Load("Home");
    for (const std::string& button : buttons)
        UiDriver().Tap(button);
    game.Step(60);
    const auto disk = std::make_shared<CountingDisk>();
    game.world->Provide<Disk>(disk);
    Samples samples;
    for (int i = 0; i < Frames; ++i)
        samples.Time([&] { game.Step(); });
    samples.Report(state);
    state.counters["reads_per_s"] = disk->reads / (Frames * game.frameTime);
}

void RegisterCases() {
    RegisterCase("Menu/Home", [](auto& state) { MeasureMenu(state, ""); });
    const std::map<std::string, std::vector<std::string>> idlePages{
        {"Home", {}}, {"RankTrack", {"RewardsButton"}}, {"Loadout", {"PlayButton", "Maps/Play", "Sides/Next"}}};
    for (const auto& [page, buttons] : idlePages)
        RegisterCase("IdleReads/" + page, [buttons](auto& state) { MeasureIdleReads(state, buttons); });
    RegisterCase("Menu/Shop", [](auto& state) { MeasureMenu(state, "ShopButton"); });
    const BenchGame game;
    for (const MapData& map : DataManager::Existing()->GetMapData()) {
        const std::string scene = map.MapName;
        if (map.MapMod == GameMod::InfinityMaze)
            for (const int count : {30, 120, 240})
                RegisterCase(fmt::format("Tick/InfinityMaze/{}", count),
                             [=](auto& state) { MeasureTick(state, scene, count); });
        for (const int level : {0, 3})
            RegisterCase(fmt::format("Frame/{}/{}", scene, level),
                         [=](auto& state) { MeasureFrame(state, scene, level); });
        RegisterCase("Load/" + scene, [=](auto& state) { MeasureLoad(state, scene); });
        for (const int level : {0, 3})
            RegisterCase(fmt::format("Match/{}/{}", scene, level),
                         [=](auto& state) { MeasurePlayedMatch(state, scene, level); });
        RegisterCase("Launch/" + scene, [=](auto& state) { MeasureLaunch(state, scene); });
    }
}

} // namespace
} // namespace gloomers

int main(int argc, char** argv) {
    gloomers::KeepHeapWarm();
    if (argc == 4 && std::string_view(argv[1]) == gloomers::PlayedMatchOption)
        return gloomers::PlayMatchAndReport(argv[2], std::stoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    gloomers::RegisterCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
