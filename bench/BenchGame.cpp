/*
 * Boots the game inside a test world, drives it frame by frame with scripted input, and turns
 * lists of timings into one benchmark result. The constructor leaves the consent form declined; a
 * case then calls Load before GetUnderWay, PlayFrame or IsMatchOver, because those three
 * dereference the existing GameManager without a check. Samples are gathered by Time or Record,
 * and Report needs at least one of them.
 */
#include "BenchGame.h"

#include "Usage.h"
#include "content/Content.h"
#include "content/boot/BootContent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/tutorial/IngameTutorial.h"
#include "support/UiDriver.h"

#include <algorithm>
#include <chrono>

namespace gloomers {
namespace {

constexpr double OpeningSeconds = 12;
// MeasureFrame plays 240 frames, and 240 * 1.5 degrees is exactly one full turn, so change the two
// together.
constexpr float DegreesPerFrame = 1.5f;
constexpr int BurstFrames = 20;

Vandor::GameManager& Game() {
    return *Vandor::GameManager::Existing();
}

void ProtectPlayer() {
    // Set again before each step rather than once, so that it holds for the coming frame whatever
    // the last one did to it.
    Game().playerStats->ArmorBuff = true;
}

} // namespace

BenchGame::BenchGame() {
    RegisterContent();
    BootWithoutScreens();
    DataManager& data = *DataManager::Existing();
    PlayerModel& progress = data.playerModel;
    progress.ingameTutorial = progress.ingameTutorialLess = progress.mazeTutorial = progress.interactTutorial = true;
    data.playerData.PlayerGunSelected = data.FindGunByName("Rifle_1_AKM");
    UiDriver ui;
    ui.WaitFor("ConsentForm/Decline");
    ui.Tap("ConsentForm/Decline");
}

void BenchGame::Load(const std::string& scene) {
    Scenes::Current().LoadNow(scene);
    Step();
}

void BenchGame::GetUnderWay() {
    for (double seconds = 0; seconds < OpeningSeconds; seconds += frameTime) {
        ProtectPlayer();
        Step();
    }
    IngameTutorial::Ins().HideLevelTutLess();
}

void BenchGame::PlayFrame() {
    ProtectPlayer();
    Game().playerStats->GetTransform().Rotate({0, DegreesPerFrame, 0});
    // Integer division makes the bursts: frames 0 to 19 give 0 and hold the trigger, frames 20 to
    // 39 give 1 and release it.
    Input::Current().FeedControl(Control::PadRightTrigger, frame++ / BurstFrames % 2 == 0 ? 1 : 0);
    Step();
}

bool BenchGame::IsMatchOver() {
    return Game().isGameOver;
}

void Samples::Time(const std::function<void()>& work) {
    // The processor readings lie outside the two clock readings, so their own cost stays out of
    // the wall time.
    const double processorStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    processorSeconds += ProcessorSeconds() - processorStart;
}

double Samples::Median() {
    // Sorts the member itself, not a copy; Report relies on that order for its percentile.
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

void Samples::Report(benchmark::State& state) {
    state.SetIterationTime(Median());
    // Must follow Median(), which sorts. With 1200 samples this is index 1080; with 5 it is index
    // 4, the slowest.
    state.counters["p90_ms"] = seconds[seconds.size() * 9 / 10] * 1000;
    // Record adds no processor time, so a case that uses it alone reports 0 here.
    state.counters["cpu_ms"] = processorSeconds * 1000 / static_cast<double>(seconds.size());
}

void RegisterCase(const std::string& name, std::function<void(benchmark::State&)> run) {
    const auto once = [run = std::move(run)](benchmark::State& state) {
        while (state.KeepRunning())
            run(state);
    };
    // One iteration, because the case takes its own samples; the reported time is what Report
    // passes to SetIterationTime.
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace gloomers
