#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

/// The AdMob network. Every call is made on the main thread; completions and notices may arrive on any thread.
namespace gloomers::services::admob {

class NativeAdLoader;
class OverlayAd;
struct NativeListener;
struct OverlayOptions;

struct Error {
    int code = 0;
    std::string message;

    std::string ToString() const { return std::to_string(code) + ": " + message; }
};

/// What one impression earned.
struct PaidValue {
    std::int64_t micros = 0; ///< Millionths of the currency's unit.
    std::string currencyCode;

    double Amount() const { return static_cast<double>(micros) / 1'000'000.0; }
};

struct ResponseInfo {
    std::string responseId;
};

struct Request {
    std::map<std::string, std::string> extras;
};

enum class Anchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A view's top-left corner in density-independent points (160 to the inch) from the screen's top-left corner.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

using Position = std::variant<Anchor, Point>;

enum class ViewSize { Banner, FullWidthAdaptiveBanner, MediumRectangle };
enum class FullScreenFormat { AppOpen, Interstitial, Rewarded };
enum class AdapterState { NotReady = 0, Ready = 1 };

/// The state of each mediation adapter, by name.
using InitializationStatus = std::map<std::string, AdapterState>;

/// The notices of one ad. Any of them may be left empty.
struct AdListener {
    std::function<void()> loaded = {};                 ///< Views only.
    std::function<void(const Error&)> loadFailed = {}; ///< Views only.
    std::function<void(const PaidValue&)> paid = {};
    std::function<void()> impression = {};
    std::function<void()> clicked = {};
    std::function<void()> opened = {}; ///< Full-screen content came up, or a collapsible banner expanded.
    std::function<void()> closed = {};
    std::function<void(const Error&)> showFailed = {};
};

class Ad {
public:
    virtual ~Ad() = default;

    virtual void Listen(AdListener listener) = 0;
    /// Takes the ad off the screen for good. It sends nothing new afterwards.
    virtual void Destroy() = 0;
};

class FullScreenAd : public Ad {
public:
    /// False once the ad has been shown, has failed to show or was destroyed.
    virtual bool CanShow() const = 0;
    /// `rewardEarned` runs while a rewarded ad is still up, before the closed notice.
    virtual void Show(std::function<void()> rewardEarned) = 0;
    virtual ResponseInfo Response() const = 0;
};

/// A banner or medium rectangle. It is on screen while it holds an ad and was last asked to show.
class View : public Ad {
public:
    virtual void Load(const Request& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void MoveTo(Position position) = 0;
    virtual bool IsDestroyed() const = 0;
};

/// Receives an ad or an error. The network may also deliver neither.
template <class T>
using LoadCompletion = std::function<void(const std::shared_ptr<T>&, const std::optional<Error>&)>;

class Sdk {
public:
    virtual ~Sdk() = default;

    virtual void Initialize(std::function<void(const InitializationStatus&)> completion) = 0;
    virtual void OpenAdInspector(std::function<void(const std::optional<Error>&)> closed) = 0;

    virtual void SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) = 0;
    virtual void SetLiftoffCcpaStatus(bool status) = 0;
    virtual void SetMintegralConsent(bool consent) = 0;

    virtual void LoadFullScreen(FullScreenFormat format, const std::string& unitId,
                                LoadCompletion<FullScreenAd> completion) = 0;
    virtual std::shared_ptr<View> CreateView(const std::string& unitId, ViewSize size, Position position) = 0;
    virtual void LoadOverlay(const std::string& unitId, const OverlayOptions& options,
                             LoadCompletion<OverlayAd> completion) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId, NativeListener listener) = 0;
};

} // namespace gloomers::services::admob
