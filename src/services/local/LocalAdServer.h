#pragma once

#include "services/local/AdSurface.h"
#include "services/local/NoticeThread.h"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace gloomers {
class World;
}

namespace gloomers::services {

enum class LoadOutcome {
    Fill,
    NoFill,
    Nothing ///< AdMob completes with neither an ad nor an error; the others take it as no fill.
};

/// How the local networks behave. Left alone, every one starts, and every load and show succeeds.
struct AdScript {
    float startSeconds = 0.2f;
    float loadSeconds = 0.4f;
    /// How long after its hidden notice MAX reports a reward. At 0 it reports the reward first.
    float lateRewardSeconds = 0;
    std::set<std::string> networksThatFailToStart;
    std::map<std::string, std::deque<LoadOutcome>> nextLoads; ///< By unit id.
    std::map<std::string, int> failingShows;                  ///< By unit id: how many of the next shows fail.
    std::map<std::string, int> refusedRegistrations;          ///< By unit id: how many of the next native parts.
};

/// One load, as the inspector lists it.
struct AdRequestRecord {
    std::string network;
    std::string unitId;
    std::map<std::string, std::string> extras = {};
    float time = 0; ///< Real seconds since the launch.
};

/// What becomes of a full-screen ad. These run on the main thread; each network turns them into its own notices.
struct FullScreenSteps {
    std::function<void()> failed = {};
    std::function<void()> displayed = {};
    std::function<void()> clicked = {};
    std::function<void()> rewarded = {}; ///< At most once.
    std::function<void()> closed = {};
};

/// The core that the three local ad networks share: their timing, their script and their notice thread.
///
/// A frame's notices are sent from that thread while the frame is drawn, and the next frame waits for the last of
/// them. So they really arrive on another thread, and yet a run repeats.
class LocalAdServer {
public:
    explicit LocalAdServer(World& world);
    static LocalAdServer& Current();

    /// Runs `step` on the main thread after so many real seconds.
    static void After(float seconds, std::function<void()> step);

    /// Has the notice thread call `notice`, if it is set, with copies of the arguments.
    template <class... Params, class... Args>
    static void Send(const std::function<void(Params...)>& notice, Args... args) {
        if (notice)
            Current().outbox.emplace_back([notice, args...] { notice(args...); });
    }

    void Start(const std::string& network, std::function<void(bool success)> finished);
    void Load(AdRequestRecord request, std::function<void(LoadOutcome)> finished);
    /// The presentation's detail is the unit id.
    void ShowFullScreen(const AdPresentation& presentation, FullScreenSteps steps);
    /// Shows the network's settings and latest requests. False when the game has no template for that.
    bool OpenInspector(const std::string& network, std::function<void()> closed);

    /// The latest requests, the oldest first.
    const std::deque<AdRequestRecord>& Requests() const { return requests; }

    AdScript script;
    /// The privacy switches that the game has passed, by network and name.
    std::map<std::string, std::map<std::string, bool>> settings;

private:
    std::string Report(const std::string& network);

    std::deque<AdRequestRecord> requests;
    std::vector<NoticeThread::Notice> outbox;
    NoticeThread thread;
};

} // namespace gloomers::services
