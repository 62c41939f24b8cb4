#pragma once

#include "services/Store.h"

namespace gloomers::services {

/// The store of a game that was not installed from one: it has no update and no review dialog.
class LocalStore final : public Store {
public:
    bool HasInAppUpdates() const override { return false; }

    std::shared_ptr<const UpdateInfoRequest> RequestUpdateInfo() override {
        const UpdateInfo noUpdate{.availability = UpdateAvailability::NotAvailable};
        return std::make_shared<UpdateInfoRequest>(UpdateInfoRequest{.isDone = true, .info = noUpdate});
    }

    std::shared_ptr<const UpdateRequest> StartUpdate(const UpdateInfo&, const UpdateOptions&) override {
        return std::make_shared<UpdateRequest>(UpdateRequest{.isDone = true});
    }

    void LaunchReviewFlow(const ReviewInfo&, std::function<void(const std::optional<std::string>&)> finished) override {
        finished("this platform has no review dialog");
    }
};

} // namespace gloomers::services
