/*
 * Derives the consent status from the stored answer and, while there is none, from the debug
 * geography of the last request. LoadForm always hands out a form; a missing template shows up
 * only in Show, as an error passed to the dismissed callback.
 */
#include "services/local/LocalConsent.h"

#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "services/local/LocalAdServer.h"

namespace gloomers::services {
namespace {

class LocalConsentForm final : public ConsentForm {
public:
    void Show(std::function<void(const ConsentError&)> dismissed) override {
        const Ref<AdSurface> form = AdSurface::Open(AdSurface::ConsentPath, {});
        if (!form) {
            LocalAdServer::Send(dismissed, ConsentError("the form has no view"));
            return;
        }
        // Closing the form counts as a refusal and is stored as 0. The answer is saved before the
        // notice is sent, so whoever receives it already reads the new status.
        const auto answer = [form, dismissed](bool yes) {
            form->Close();
            Preferences::SetInt(LocalConsent::AnswerKey, yes ? 1 : 0);
            LocalAdServer::Send(dismissed, std::nullopt);
        };
        form->accepted.Add([answer] { answer(true); });
        form->closed.Add([answer] { answer(false); });
    }
};

} // namespace

void LocalConsent::RequestUpdate(const ConsentRequest& request, std::function<void(const ConsentError&)> updated) {
    const bool required = request.debugGeography != DebugGeography::NotEEA;
    statusWithoutAnswer = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    LocalAdServer::Send(updated, std::nullopt);
}

bool LocalConsent::IsFormAvailable() const {
    return static_cast<bool>(Templates::Find(AdSurface::ConsentPath));
}

void LocalConsent::LoadForm(FormLoaded loaded) {
    LocalAdServer::Send(loaded, std::make_shared<LocalConsentForm>(), std::nullopt);
}

ConsentStatus LocalConsent::Status() const {
    return Preferences::HasKey(AnswerKey) ? ConsentStatus::Obtained : statusWithoutAnswer;
}

// Obtained covers a refusal as well, so the stored value has to be 1. A stored 0 gives Obtained
// but false here.
bool LocalConsent::IsGiven() const {
    return Status() == ConsentStatus::NotRequired || Preferences::GetInt(AnswerKey) == 1;
}

} // namespace gloomers::services
