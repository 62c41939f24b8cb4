#pragma once

#include "ads/bridge/AdUnitModule.h"

#include <set>

namespace gloomers::KEVO {

/// The core of the test network's modules. One view, made from a template, serves all of a format's units; its first
/// text describes the unit. To keep callers honest, every second load and every tenth show fail.
class TestNetworkModule : public AdUnitModule {
public:
    explicit TestNetworkModule(const char* templatePath) : templatePath(templatePath) {}

    bool IsLoaded(int ID) override { return loaded.contains(ID); }
    /// Takes any request: it checks neither the unit's network nor whether it is loaded.
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

protected:
    void InitUnits(const std::vector<std::string>& unitIDs) final;
    /// Wires the view, which is still shown, before the first load.
    virtual void Initialize() = 0;
    /// Tries once a real second until it succeeds, so that a held game (time scale 0) still gets its ad.
    Routine fakeLoadDone(int ID);

    /// How log lines name the unit.
    virtual std::string Subject(int ID) const;
    virtual void AfterFakeLoad(int /*ID*/) {}
    virtual void OnFakeLoadFailed(int ID);
    /// Runs with the view up, before the callback hears `Open`.
    virtual void AfterFakeShow(int /*ID*/) {}
    virtual void AfterFakeShowFailed(int /*ID*/) {}

    Ref<SceneObject> view;
    std::set<int> loaded;
    int shownID = 0; ///< The unit shown last.

private:
    void FakeShow(int ID, const AdCallback& callback);
    void FakeShowFailure(int ID, const AdCallback& callback);

    const char* const templatePath;
};

/// The test network has no native formats: creating one of these modules fails, and its units stay not loaded.
class UnservedModule : public AdUnitModule {
public:
    void Load(int) override { Refuse(); }
    bool IsLoaded(int) override { Refuse(); }
    void Show(int, const AdCallback&, const AdPlacement&) override { Refuse(); }

private:
    void InitUnits(const std::vector<std::string>&) override { Refuse(); }
    [[noreturn]] void Refuse() const;
};

class AdUnitModuleNative_Base final : public UnservedModule {};
class AdUnitModuleNativeOverlay_Base final : public UnservedModule {};

} // namespace gloomers::KEVO
