/*
 * Carries the start and the unit calls that the networks share. InitSDK stores the configuration
 * and the event table and then calls StartSdk; the network answers through onSDKInitDone, which
 * sees to the modules and sets the flag that Show waits for. Unit calls go to the format's module
 * in adUnitModules. Callbacks and events are queued as jobs, so they run apart from the call that
 * caused them.
 */
#include "ads/bridge/Init_.h"

#include "ads/bridge/AdLog.h"
#include "ads/bridge/AdUnitModule.h"
#include "ads/bridge/YontaMainThread.h"
#include "ads/units/ModuleClasses.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace gloomers::KEVO {

// The job holds its own copy of the callback, since it runs after the caller has gone on. An empty
// callback queues nothing.
void PostState(const AdCallback& callback, int ID, AdUnitState state) {
    if (callback)
        YontaMainThread::wkr().AddJob([callback, ID, state] { callback(ID, state); });
}

AdValue ValueOf(const AdPlacement& placement) {
    return placement ? AdValue(*placement) : AdValue();
}

Init_& Init_::InitSDK(KEVO_Data& configuration, AdEventTable& callbacks) {
    // The flag and both pointers are set before StartSdk, because a network may call onSDKInitDone
    // from inside it, as the test network does. Clearing the flag afterwards would undo that
    // start.
    sdkReady = false;
    listCallbacks = &callbacks;
    config = &configuration;
    AdLog::Info("AdnetWork {} init!", network);
    StartSdk();
    return *this;
}

void Init_::onSDKInitDone() {
    AdLog::Info("AdnetWork {} init done!", network);
    for (const AD_TYPE format : AdTypes)
        checkUnitInit(format);
    // Set last, when every format has been looked at. Modules queued by checkUnitInit may still be
    // waiting for their job; until it runs, Show finds no module and answers with None.
    sdkReady = true;
}

void Init_::checkUnitInit(AD_TYPE format) {
    const std::vector<std::string> ids = config->getAdUnitIds(format, network);
    if (ids.empty())
        return;
    const std::string className = ModuleClassName(format, network);
    AdLog::Info(" ==> Create ad unit {}", className);
    const ModuleClass* moduleClass = FindModuleClass(className);
    // A format without a class is logged and left out, and the remaining formats still get their
    // modules.
    if (!moduleClass) {
        Log::Error("Unit {} not implement yet! Consider create class {}", format, className);
        return;
    }
    // The job copies the ids, the name and the class pointer, as this function's locals are gone
    // when it runs. The World may have begun to close by then, so that is tested inside the job
    // and not before it.
    YontaMainThread::Post(*this, [=, this] {
        if (World::Current().IsTearingDown())
            return;
        const AdUnitModule& module = AddModule(*moduleClass, format, ids);
        AdLog::Info(" ==> Add ad unit {} of object {}", className, module.GetObject().Name());
    });
}

AdUnitModule& Init_::AddModule(const ModuleClass& moduleClass, AD_TYPE format,
                               const std::vector<std::string>& unitIds) {
    SceneObject& object = GetObject().CreateChild(fmt::format("{}Module", format));
    try {
        AdUnitModule& module = moduleClass.addTo(object).Init(*this, format, unitIds);
        // Recorded only after Init has returned, so a module whose Init threw never enters the
        // map. The catch block then removes the child object made for it.
        adUnitModules[format] = module;
        return module;
    } catch (...) {
        DestroyImmediate(object);
        throw;
    }
}

Routine Init_::WaitUntilReady() const {
    constexpr float PollSeconds = 0.1f;
    while (!sdkReady)
        co_await RealSeconds{PollSeconds};
}

// The callback and the placement are taken by value because the coroutine may be suspended long
// after the caller's arguments are gone.
Routine Init_::Show(AD_TYPE adFomart, AdCallback callback, int ID, AdPlacement placement) {
    co_await WaitUntilReady();
    if (AdUnitModule* module = RequireModule(adFomart)) {
        module->Show(ID, callback, placement);
        // OnPreOpen follows the request to the module and does not say that an ad is on the
        // screen.
        EventCallback(adFomart, AdUnitEvent::OnPreOpen, {});
    } else {
        // Without a module the caller still gets an answer, so it need not wait for a state that
        // no module would send.
        PostState(callback, ID, AdUnitState::None);
    }
}

void Init_::ShowAsync(AD_TYPE adFomart, AdCallback callback, int ID, AdPlacement placement) {
    StartRoutine(Show(adFomart, std::move(callback), ID, std::move(placement)));
}

Init_& Init_::Hide(AD_TYPE adFomart, int ID) {
    if (AdUnitModule* module = RequireModule(adFomart))
        module->Hide(ID);
    return *this;
}

Init_& Init_::Load(AD_TYPE adFomart, int ID) {
    if (AdUnitModule* module = RequireModule(adFomart))
        module->Load(ID);
    return *this;
}

bool Init_::IsAdLoaded(AD_TYPE adFomart, int ID) {
    // FindModule is used here and not RequireModule, since a missing module can be normal during
    // the start. The result false thus means either no module or no loaded ad.
    if (AdUnitModule* module = FindModule(adFomart))
        return module->IsLoaded(ID);
    Log::Error("adformat {} not exist, count: {}, it may casuse VelkoSDK still initing!, dont worry! ", adFomart,
               adUnitModules.size());
    return false;
}

bool Init_::IsAnyUnitShowed() const {
    return std::ranges::any_of(adUnitModules, [](const auto& entry) { return entry.second->IsUnitShowed(); });
}

Init_& Init_::EventCallback(AD_TYPE adFomart, AdUnitEvent event, AdEventData datas) {
    try {
        AdLog::Info("==> try EventCallback of {} - event {} ", adFomart, event);
        // The data moves into the job, which looks up the table's event only when it runs.
        YontaMainThread::Post(*this, [this, adFomart, event, datas = std::move(datas)] {
            listCallbacks->At(adFomart, event).Raise(network, datas);
        });
    } catch (const std::exception& failure) {
        AdLog::Error("==> Faild on invoke EventCallback of {} - event {} error: {}", adFomart, event, failure.what());
    }
    return *this;
}

AdUnitModule* Init_::FindModule(AD_TYPE adFomart) const {
    const auto module = adUnitModules.find(adFomart);
    return module == adUnitModules.end() ? nullptr : module->second.Get();
}

AdUnitModule* Init_::RequireModule(AD_TYPE adFomart) const {
    AdUnitModule* module = FindModule(adFomart);
    if (!module) {
        AdLog::Error("==> this module is {} ({}) which not contain adformat {}!!!Please check Getmodule() again",
                     GetObject().Name(), ClassName(), adFomart);
    }
    return module;
}

std::string Init_::ClassName() const {
    return TypeName(typeid(*this));
}

void Init_::OnDestroy() {
    // The table is still null if the object is destroyed before InitSDK was called.
    if (listCallbacks)
        listCallbacks->Clear();
}

} // namespace gloomers::KEVO
