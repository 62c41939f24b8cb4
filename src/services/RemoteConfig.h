#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gloomers::services {

/// Keys and their texts, in the order in which the server listed them.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

/// Reads one flat JSON object of strings. Throws std::runtime_error, naming the fault, for anything else.
RemoteValues ParseRemoteValues(std::string_view json);
/// Writes the compact form that ParseRemoteValues reads back exactly.
std::string FormatRemoteValues(const RemoteValues& values);

enum class FetchOutcome { Finished, Failed, Cancelled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Other, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Other;
    std::chrono::system_clock::time_point fetchTime;
    std::chrono::system_clock::time_point throttledEndTime;
};

/// Values that a server can change without a new release. A fetched set takes effect when it is activated.
/// Calls are made on the main thread, and completions run there too, never inside the call.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The completion receives what is wrong, or nothing when the service is available.
    virtual void CheckDependencies(std::function<void(const std::optional<std::string>& problem)> completion) = 0;
    /// A set younger than `cacheExpiration` need not be fetched again.
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> completion) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Activate(std::function<void()> completion) = 0;
    virtual const RemoteValues& ActiveValues() const = 0;
};

} // namespace gloomers::services
