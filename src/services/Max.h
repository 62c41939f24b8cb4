#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The AppLovin MAX network. Every call is made on the main thread; notices may arrive on any thread.
namespace gloomers::services::max {

enum class Format { AppOpen, Interstitial, Rewarded, Banner, MRec };

/// Where a banner or rectangle sits. Any other value leaves the choice to the network.
enum class Position {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string unitId;
    std::string format;
    std::string networkName;
    double revenue = 0; ///< US dollars.
};

/// One network that was asked for an ad during a load.
struct NetworkResponse {
    std::string network;
    std::string loadState;
    std::optional<std::string> error;
};

struct Waterfall {
    std::string name;
    std::string testName;
    std::vector<NetworkResponse> responses;
};

struct ErrorInfo {
    std::string codeName;
    std::string message;
    std::optional<Waterfall> waterfall;
};

/// The notices of every unit of one format, each naming its unit. Any of them may be left empty.
struct Listener {
    using Notice = std::function<void(const std::string& unitId, const AdInfo&)>;
    using Failure = std::function<void(const std::string& unitId, const ErrorInfo&)>;

    Notice loaded = {};
    Failure loadFailed = {};
    Failure displayFailed = {};
    Notice displayed = {};
    Notice clicked = {};
    Notice hidden = {};
    Notice rewardReceived = {}; ///< Before `hidden`, or at most 0.2 s after it.
    Notice revenuePaid = {};
    Notice expanded = {};
    Notice collapsed = {};
};

class Sdk {
public:
    virtual ~Sdk() = default;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void Initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Listen(Format format, Listener listener) = 0;
    /// A banner or rectangle must have been created first.
    virtual void Load(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    virtual void Show(Format format, const std::string& unitId) = 0;

    // Banners and rectangles. Creating a unit again only moves it. Lengths are in density-independent points.
    virtual void CreateView(Format format, const std::string& unitId, Position position) = 0;
    /// (x, y) is the rectangle's top-left corner, from the screen's.
    virtual void CreateMRecAt(const std::string& unitId, float x, float y) = 0;
    virtual void Hide(Format format, const std::string& unitId) = 0;
    virtual void SetAutoRefresh(Format format, const std::string& unitId, bool refresh) = 0;
    virtual void SetBannerBackground(const std::string& unitId, std::array<float, 4> rgba) = 0;
    virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
    /// Pixels to the point.
    virtual float ScreenDensity() const = 0;
};

} // namespace gloomers::services::max
