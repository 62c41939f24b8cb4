#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gloomers::services {

enum class UpdateError { None = 0, Unspecified = 2 };
enum class UpdateAvailability { Unknown = 0, NotAvailable = 1, Available = 2 };
enum class UpdateType { Flexible, Immediate };

struct UpdateOptions {
    UpdateType type = UpdateType::Flexible;
    bool allowAssetPackDeletion = false;
};

struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    bool immediateAllowed = false;
    bool flexibleAllowed = false;
};

/// A running request for update information. The store fills it in on the main thread.
struct UpdateInfoRequest {
    bool isDone = false;
    UpdateError error = UpdateError::None;
    std::optional<UpdateInfo> info; ///< Set when the request has succeeded.
};

/// A running update. The store fills it in on the main thread.
struct UpdateRequest {
    bool isDone = false;
    float downloadProgress = 0; ///< 0 to 1.
};

/// The store's permission to show its review dialog once.
struct ReviewInfo {
    std::string token;
};

/// The store that the game was installed from: in-app updates and reviews. Main thread only.
class Store {
public:
    virtual ~Store() = default;

    /// In-app updates exist on Android only.
    virtual bool HasInAppUpdates() const = 0;
    virtual std::shared_ptr<const UpdateInfoRequest> RequestUpdateInfo() = 0;
    virtual std::shared_ptr<const UpdateRequest> StartUpdate(const UpdateInfo& info, const UpdateOptions& options) = 0;

    /// Shows the store's own review dialog. After an error, open the game's store page in its place.
    virtual void LaunchReviewFlow(const ReviewInfo& info,
                                  std::function<void(const std::optional<std::string>& error)> finished) = 0;
};

} // namespace gloomers::services
