#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/Consent.h"

namespace gloomers::KEVO {

/// Asks for consent to personalised ads, once in a launch and only where it is required. Nothing waits for it.
class GDPRScript : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    /// Raised when what the consent service knows may have changed: after its update, and after the form.
    Event<> consentChanged;
    /// The device on which the consent service pretends to be in the EEA.
    std::string testDeviceHashedId;

private:
    Routine waitATT();
    void UMP();
    void OnConsentInfoUpdated(const services::ConsentError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const std::shared_ptr<services::ConsentForm>& form, const services::ConsentError& error);
    void OnShowForm(const services::ConsentError& error);

    std::shared_ptr<services::ConsentForm> consentForm;
};

} // namespace gloomers::KEVO
