#pragma once

#include "services/AdMobNative.h"
#include "services/local/AdSurface.h"

namespace gloomers::services::admob {

/// AdMob without a connection: it serves test ads, and reports a reward while the ad is still up.
class LocalAdMob final : public Sdk {
public:
    static constexpr const char* Name = "AdMob";
    static constexpr std::int64_t MicrosPerImpression = 1500;

    static Error NoFill() { return {3, "No fill."}; }
    static PaidValue Earnings() { return {MicrosPerImpression, "USD"}; }
    static AdFrame FrameOf(Vec2 size, Position position);

    void Initialize(std::function<void(const InitializationStatus&)> completion) override;
    void OpenAdInspector(std::function<void(const std::optional<Error>&)> closed) override;

    void SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) override;
    void SetLiftoffCcpaStatus(bool status) override;
    void SetMintegralConsent(bool consent) override;

    void LoadFullScreen(FullScreenFormat format, const std::string& unitId,
                        LoadCompletion<FullScreenAd> completion) override;
    std::shared_ptr<View> CreateView(const std::string& unitId, ViewSize size, Position position) override;
    void LoadOverlay(const std::string& unitId, const OverlayOptions& options,
                     LoadCompletion<OverlayAd> completion) override;
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unitId, NativeListener listener) override;

private:
    /// Completes a load with the ad that `make` builds from its response, or with the scripted failure.
    template <class T>
    void LoadAd(const std::string& unitId, LoadCompletion<T> completion,
                std::function<std::shared_ptr<T>(ResponseInfo)> make);

    int responseCount = 0;
};

} // namespace gloomers::services::admob
