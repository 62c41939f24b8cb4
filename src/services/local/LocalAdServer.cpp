/*
 * Decides from the script how each start, load and show turns out, and plays the result back after
 * a delay or through a surface's events. Networks get these results on the main thread and queue
 * their notices with Send. The constructor ties the queue to the frame: one phase hands it to the
 * notice thread, another waits for that thread to finish.
 */
#include "services/local/LocalAdServer.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <ranges>
#include <utility>

namespace gloomers::services {
namespace {

constexpr std::size_t RememberedRequests = 64;

// The parameters are taken by value so that they live in the coroutine while it waits; a reference
// could dangle by then.
Routine RunAfter(float seconds, std::function<void()> step) {
    co_await RealSeconds{seconds};
    step();
}

void Call(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace

LocalAdServer::LocalAdServer(World& world) {
    world.On(Phase::Audio, [this] {
        // The exchange leaves an empty outbox behind, so notices queued later go out with the next
        // batch.
        if (!outbox.empty())
            thread.Run(std::exchange(outbox, {}));
    });
    world.On(Phase::Input, [this] { thread.Wait(); });
}

LocalAdServer& LocalAdServer::Current() {
    return World::Current().Slot<LocalAdServer>();
}

void LocalAdServer::After(float seconds, std::function<void()> step) {
    World::Current().StartRoutine(RunAfter(seconds, std::move(step)));
}

void LocalAdServer::Start(const std::string& network, std::function<void(bool)> finished) {
    // The result is fixed now, so changing the script during the delay does not affect this start.
    // Load does the same with its outcome.
    const bool success = !script.networksThatFailToStart.contains(network);
    After(script.startSeconds, [finished = std::move(finished), success] { finished(success); });
}

void LocalAdServer::Load(AdRequestRecord request, std::function<void(LoadOutcome)> finished) {
    LoadOutcome outcome = LoadOutcome::Fill;
    // Each load uses up one scripted outcome. With only NoFill queued for a unit, its first load
    // fails and the second fills.
    if (std::deque<LoadOutcome>& scripted = script.nextLoads[request.unitId]; !scripted.empty()) {
        outcome = scripted.front();
        scripted.pop_front();
    }
    request.time = Time::RealNow();
    requests.push_back(std::move(request));
    // The 65th request pushes out the oldest.
    if (requests.size() > RememberedRequests)
        requests.pop_front();
    After(script.loadSeconds, [finished = std::move(finished), outcome] { finished(outcome); });
}

void LocalAdServer::ShowFullScreen(const AdPresentation& presentation, FullScreenSteps steps) {
    Ref<AdSurface> surface;
    if (int& failures = script.failingShows[presentation.detail]; failures > 0)
        --failures;
    else
        surface = AdSurface::Open(AdSurface::FullScreenPath, presentation);
    // A show fails both when the script says so and when no surface could be opened.
    if (!surface) {
        Call(steps.failed);
        return;
    }

    surface->clicked.Add([clicked = steps.clicked] { Call(clicked); });
    // The exchange empties `rewarded` on the first call, so accepting twice gives one reward.
    surface->accepted.Add([rewarded = steps.rewarded]() mutable { Call(std::exchange(rewarded, {})); });
    // The surface is closed before the network hears of it, so `closed` may start another show.
    surface->closed.Add([surface, closed = steps.closed] {
        surface->Close();
        Call(closed);
    });
    // Called last, once the surface's handlers are in place.
    Call(steps.displayed);
}

bool LocalAdServer::OpenInspector(const std::string& network, std::function<void()> closed) {
    AdPresentation presentation;
    presentation.title = network + " inspector";
    presentation.detail = Report(network);
    const Ref<AdSurface> surface = AdSurface::Open(AdSurface::InspectorPath, presentation);
    if (!surface)
        return false;
    surface->closed.Add([surface, closed = std::move(closed)] {
        surface->Close();
        Call(closed);
    });
    return true;
}

std::string LocalAdServer::Report(const std::string& network) {
    std::string report;
    for (const auto& [name, value] : settings[network])
        report += fmt::format("{}: {}\n", name, value ? "yes" : "no");
    // Requests are stored oldest first but listed newest first. One made at 12.34 seconds reads
    // "Request at 12.3 s", followed by its unit id and extras.
    for (const auto& request : std::views::reverse(requests)) {
        if (request.network != network)
            continue;
        report += fmt::format("\nRequest at {:.1f} s: {}", request.time, request.unitId);
        for (const auto& [key, value] : request.extras)
            report += fmt::format(", {} = {}", key, value);
    }
    return report;
}

} // namespace gloomers::services
