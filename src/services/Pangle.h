#pragma once

#include <functional>
#include <memory>
#include <string>

/// The Pangle network. Every call is made on the main thread; notices may arrive on any thread.
namespace gloomers::services::pangle {

struct Config {
    std::string appId;
    bool gdprConsent = false;
    bool doNotSell = false;
    bool childDirected = false;
    bool debugLog = false;
};

struct Request {
    int timeoutMs = 0; ///< 0 sets no limit.
};

/// The notices of one ad. The network reports neither revenue nor a failure to display.
struct Listener {
    std::function<void()> loaded = {};
    std::function<void(int code, const std::string& message)> loadFailed = {};
    std::function<void()> showed = {};
    std::function<void()> clicked = {};
    std::function<void()> dismissed = {};
};

class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const Request& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A native ad that the network draws itself.
class NativeAd : public Ad {
public:
    /// The top-left corner in density-independent points from the screen's.
    virtual void SetPosition(float x, float y) = 0;
    /// Takes the shown ad down. The object can be loaded again.
    virtual void Destroy() = 0;
};

class Sdk {
public:
    using InitFinished = std::function<void(bool success, int code, const std::string& message)>;

    virtual ~Sdk() = default;

    virtual void Initialize(const Config& config, InitFinished finished) = 0;
    virtual bool IsInitSuccess() const = 0;
    virtual void SetGdprConsent(bool consent) = 0;

    virtual std::shared_ptr<Ad> CreateAppOpenAd(const std::string& slotId, Listener listener) = 0;
    virtual std::shared_ptr<NativeAd> CreateNativeAd(const std::string& slotId, Listener listener) = 0;
};

} // namespace gloomers::services::pangle
