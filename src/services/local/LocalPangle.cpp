/*
 * Plays the part of the Pangle SDK with test ads. Each ad is an object that the caller holds:
 * LocalAd does the loading for both kinds, the app-open ad is then spent by one full-screen
 * showing, and the native ad lives in a box that can be hidden and shown again. Results reach the
 * Listener given at creation, by way of LocalAdServer::Send.
 */
#include "services/local/LocalPangle.h"

#include "services/local/LocalAdBox.h"
#include "services/local/LocalAdServer.h"

#include <utility>

namespace gloomers::services::pangle {
namespace {

constexpr int StartFailedCode = 4000;
constexpr int NoFillCode = 20001;

/// How both kinds of ad load.
template <class Interface>
class LocalAd : public Interface, public std::enable_shared_from_this<LocalAd<Interface>> {
public:
    LocalAd(std::string slotId, Listener listener) : slotId(std::move(slotId)), listener(std::move(listener)) {}

    bool IsLoaded() const override { return loaded; }

    // The callback holds a shared pointer to the ad, so dropping the ad during a load does not
    // leave it writing to freed memory. This needs an ad owned by a shared_ptr, as the two Create
    // methods return.
    void Load(const Request&) override {
        LocalAdServer::Current().Load({LocalPangle::Name, slotId}, [self = this->shared_from_this()](auto outcome) {
            // Every outcome overwrites the flag, so a failed reload also drops an ad that was
            // loaded before.
            self->loaded = outcome == LoadOutcome::Fill;
            if (self->loaded)
                LocalAdServer::Send(self->listener.loaded);
            else
                LocalAdServer::Send(self->listener.loadFailed, NoFillCode, std::string("No fill."));
        });
    }

protected:
    std::string slotId;
    Listener listener;
    bool loaded = false;
};

class LocalAppOpenAd final : public LocalAd<Ad> {
public:
    using LocalAd::LocalAd;

    void Show() override {
        // Clears the flag while testing it: one load allows one showing.
        if (!std::exchange(loaded, false))
            return;
        AdPresentation presentation;
        presentation.title = "Pangle app-open ad";
        presentation.detail = slotId;
        // The steps copy the listener instead of pointing at the ad, so the notices still arrive
        // if the caller lets go of the ad while it is on screen.
        const FullScreenSteps steps{
            .displayed = [to = listener] { LocalAdServer::Send(to.showed); },
            .clicked = [to = listener] { LocalAdServer::Send(to.clicked); },
            .closed = [to = listener] { LocalAdServer::Send(to.dismissed); },
        };
        LocalAdServer::Current().ShowFullScreen(presentation, steps);
    }
};

class LocalNativeAd final : public LocalAd<NativeAd> {
public:
    LocalNativeAd(const std::string& slot, Listener notices)
        : LocalAd(slot, std::move(notices)), box(std::make_shared<LocalAdBox>("Pangle native ad", slot)) {
        box->presentation.closable = true;
        box->presentation.frame = FrameAtCorner(RectangleSize, {});
        box->impression.Add([this] { LocalAdServer::Send(listener.showed); });
        box->clicked.Add([this] { LocalAdServer::Send(listener.clicked); });
        // Closing only hides the box. Its content and the loaded flag remain, so another Show
        // brings the same ad back.
        box->closePressed.Add([this] {
            box->SetWanted(false);
            LocalAdServer::Send(listener.dismissed);
        });
    }

    void SetPosition(float x, float y) override {
        box->presentation.frame = FrameAtCorner(RectangleSize, {x, y});
        box->Refresh();
    }

    void Show() override {
        // The test for a filled box keeps repeated calls from filling it again with the same load.
        // Without a loaded ad the box is wanted but gets no content.
        if (loaded && !box->IsFilled())
            box->Fill();
        box->SetWanted(true);
    }

    // Empties the box but keeps it with its handlers, so the object can be used again after a new
    // Load.
    void Destroy() override {
        loaded = false;
        box->SetWanted(false);
        box->Empty();
    }

private:
    std::shared_ptr<LocalAdBox> box;
};

} // namespace

void LocalPangle::Initialize(const Config& config, InitFinished finished) {
    LocalAdServer& server = LocalAdServer::Current();
    // The assignment replaces the whole settings entry, so the GDPR consent must be written after
    // it or it would be lost.
    server.settings[Name] = {
        {"Do not sell", config.doNotSell}, {"Child-directed", config.childDirected}, {"Debug log", config.debugLog}};
    SetGdprConsent(config.gdprConsent);
    server.Start(Name, [this, finished](bool success) {
        started = success;
        // The caller hears of a failure too, with success false and a code other than 0.
        LocalAdServer::Send(finished, success, success ? 0 : StartFailedCode,
                            std::string(success ? "success" : "the start failed"));
    });
}

void LocalPangle::SetGdprConsent(bool consent) {
    LocalAdServer::Current().settings[Name]["GDPR consent"] = consent;
}

std::shared_ptr<Ad> LocalPangle::CreateAppOpenAd(const std::string& slotId, Listener listener) {
    return std::make_shared<LocalAppOpenAd>(slotId, std::move(listener));
}

std::shared_ptr<NativeAd> LocalPangle::CreateNativeAd(const std::string& slotId, Listener listener) {
    return std::make_shared<LocalNativeAd>(slotId, std::move(listener));
}

} // namespace gloomers::services::pangle
