#pragma once

#include "services/Pangle.h"

namespace gloomers::services::pangle {

/// Pangle without a connection: it serves test ads, and says nothing of a show that fails.
class LocalPangle final : public Sdk {
public:
    static constexpr const char* Name = "Pangle";

    void Initialize(const Config& config, InitFinished finished) override;
    bool IsInitSuccess() const override { return started; }
    void SetGdprConsent(bool consent) override;

    std::shared_ptr<Ad> CreateAppOpenAd(const std::string& slotId, Listener listener) override;
    std::shared_ptr<NativeAd> CreateNativeAd(const std::string& slotId, Listener listener) override;

private:
    bool started = false;
};

} // namespace gloomers::services::pangle
