#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gloomers::services {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

/// The text of an error, or nothing when the step went well.
using ConsentError = std::optional<std::string>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    virtual void Show(std::function<void(const ConsentError&)> dismissed) = 0;
};

/// Asks the player about personalised ads and keeps the answer between launches.
/// Calls are made on the main thread; callbacks may arrive on any thread.
class Consent {
public:
    using FormLoaded = std::function<void(const std::shared_ptr<ConsentForm>&, const ConsentError&)>;

    virtual ~Consent() = default;

    virtual void RequestUpdate(const ConsentRequest& request, std::function<void(const ConsentError&)> updated) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(FormLoaded loaded) = 0;

    /// `Obtained` says that the player has answered, not what the answer was.
    virtual ConsentStatus Status() const = 0;
    /// True when the stored answer is yes, or when no consent is required.
    virtual bool IsGiven() const = 0;
};

} // namespace gloomers::services
