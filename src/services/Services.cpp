/*
 * Registers a local implementation for each listed interface that the current World lacks. What
 * was provided earlier stays in place, so a game or a test can supply its own service first, and
 * calling this again does no harm.
 */
#include "services/Services.h"

#include "services/local/CurlHttp.h"
#include "services/local/LocalAdMob.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalDeviceMemory.h"
#include "services/local/LocalMax.h"
#include "services/local/LocalPangle.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalStore.h"

namespace gloomers::services {
namespace {

template <class Service, class Local>
void ProvideIfMissing() {
    // Registration is under the interface type, because that is the type Get looks up.
    World& world = World::Current();
    if (!world.Find<Service>())
        world.Provide<Service>(std::make_shared<Local>());
}

} // namespace

// Get dereferences its second lookup unchecked, so an interface without a line here must be
// provided before Get asks for it.
void ProvideLocalServices() {
    ProvideIfMissing<admob::Sdk, admob::LocalAdMob>();
    ProvideIfMissing<max::Sdk, max::LocalMax>();
    ProvideIfMissing<pangle::Sdk, pangle::LocalPangle>();
    ProvideIfMissing<Consent, LocalConsent>();
    ProvideIfMissing<Analytics, LocalAnalytics>();
    ProvideIfMissing<Attribution, LocalAttribution>();
    ProvideIfMissing<RemoteConfig, LocalRemoteConfig>();
    ProvideIfMissing<Store, LocalStore>();
    ProvideIfMissing<DeviceMemory, LocalDeviceMemory>();
    ProvideIfMissing<Http, CurlHttp>();
}

} // namespace gloomers::services
