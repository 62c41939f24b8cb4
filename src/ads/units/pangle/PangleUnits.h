#pragma once

#include "ads/bridge/AdUnitModule.h"
#include "services/Pangle.h"

namespace gloomers::KEVO {

/// Makes a new ad object for every load.
class AdUnitModuleAoa_Pangle final : public AdUnitModule {
public:
    /// Pangle says nothing of a show that fails. One that has not opened after so many real seconds counts as
    /// interrupted, or it would keep every other full-screen ad out for the rest of the run.
    static constexpr float OpenTimeout = 5;

    void Load(int ID) override;
    bool IsLoaded(int ID) override;
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void InitUnits(const std::vector<std::string>& unitIDs) override;
    void OnLoaded(int ID);
    void OnLoadFailed(int ID, int code, const std::string& message);
    void OnShowed(int ID);
    void OnClicked(int ID);
    void OnDismissed(int ID);
    Routine GiveUpUnlessOpened(int ID);

    std::map<int, std::shared_ptr<services::pangle::Ad>> pangleAdUnits;
    RoutineId openWatch = RoutineId::None;
};

/// Native ads that Pangle draws itself. It reports no state and raises no event.
class AdUnitModuleNative_Pangle final : public AdUnitModule {
public:
    void Load(int ID) override;
    bool IsLoaded(int ID) override;
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

private:
    void InitUnits(const std::vector<std::string>& unitIDs) override;

    std::map<int, std::shared_ptr<services::pangle::NativeAd>> nativeAds;
};

} // namespace gloomers::KEVO
