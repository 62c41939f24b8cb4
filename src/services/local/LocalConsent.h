#pragma once

#include "services/Consent.h"

namespace gloomers::services {

/// Asks once, through the template at AdSurface::ConsentPath, and keeps the answer in the preferences.
/// It cannot tell where the player is, so consent is required unless the request places them outside the EEA.
class LocalConsent final : public Consent {
public:
    /// 1 for yes, 0 for no; absent until the player has answered.
    static constexpr const char* AnswerKey = "AdConsent";

    void RequestUpdate(const ConsentRequest& request, std::function<void(const ConsentError&)> updated) override;
    bool IsFormAvailable() const override;
    void LoadForm(FormLoaded loaded) override;
    ConsentStatus Status() const override;
    bool IsGiven() const override;

private:
    ConsentStatus statusWithoutAnswer = ConsentStatus::Unknown;
};

} // namespace gloomers::services
