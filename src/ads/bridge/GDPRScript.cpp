/*
 * Runs the consent flow as a chain of callbacks: a short wait, an update of the consent
 * information, the loading of a form if one is available, and its showing if consent is required.
 * Each answer comes back through YontaMainThread::Receive, and an error before the form is shown
 * is logged and ends the chain.
 */
#include "ads/bridge/GDPRScript.h"

#include "ads/bridge/AdLog.h"
#include "ads/bridge/YontaMainThread.h"
#include "engine/scene/SceneObject.h"
#include "services/Services.h"

namespace gloomers::KEVO {

using services::Consent;
using services::ConsentError;

void GDPRScript::OnCreate() {
    DontDestroyOnLoad(GetObject());
}

void GDPRScript::OnStart() {
    StartRoutine(waitATT());
}

Routine GDPRScript::waitATT() {
    constexpr float DelaySeconds = 0.1f;
    co_await RealSeconds{DelaySeconds};
    UMP();
}

void GDPRScript::UMP() {
    const services::ConsentRequest request{.underAgeOfConsent = false,
                                           .debugGeography = services::DebugGeography::EEA,
                                           .testDeviceHashedIds = {testDeviceHashedId}};
    services::Get<Consent>().RequestUpdate(
        request, YontaMainThread::Receive(*this, std::bind_front(&GDPRScript::OnConsentInfoUpdated, this)));
}

void GDPRScript::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) {
        AdLog::Error("==>GDPR OnConsentInfoUpdated Error: {}", *error);
        return;
    }
    // Raised before the form is looked for, so listeners hear of the update even when no form
    // follows.
    consentChanged.Raise();
    if (services::Get<Consent>().IsFormAvailable())
        LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    AdLog::Info("==>Call load consen");
    services::Get<Consent>().LoadForm(
        YontaMainThread::Receive(*this, std::bind_front(&GDPRScript::OnLoadConsentForm, this)));
}

void GDPRScript::OnLoadConsentForm(const std::shared_ptr<services::ConsentForm>& form, const ConsentError& error) {
    if (error) {
        AdLog::Error("==>GDPR OnLoadConsentForm Error: {}", *error);
        return;
    }
    // The member shares ownership of the form, which therefore does not depend on the service's
    // pointer after this callback returns.
    consentForm = form;
    // A form may load although no answer is due; with any status but Required it is kept and not
    // shown.
    if (consentForm && services::Get<Consent>().Status() == services::ConsentStatus::Required)
        consentForm->Show(YontaMainThread::Receive(*this, std::bind_front(&GDPRScript::OnShowForm, this)));
}

void GDPRScript::OnShowForm(const ConsentError& error) {
    // There is no return here: listeners are told that the form step is over, whether it failed or
    // not.
    if (error)
        AdLog::Error("==>GDPR OnShowForm Error: {}", *error);
    consentChanged.Raise();
}

} // namespace gloomers::KEVO
