#pragma once

#include "shooter/settings/SettingsPreset.h"

namespace gloomers {
class JsonNode;
}

namespace gloomers::Ferrox {

/// The members of the settings file, in its order.
enum class SettingTarget {
    DisplayMode,
    DisplayResolution,
    FrameLimit,
    VerticalSync,
    RenderScale,
    MSAA,
    TextureQuality,
    TextureFiltering,
    ShadowResolution,
    ShadowDistance,
    ShadowCascade,
    SoftShadow,
    HDR,
    ColorGradingMode,
    PostProcessing
};

/// The settings file. Each integer is a choice, of which 0 is the finest.
struct DefaultSettingsPresetData {
    int displayMode = 0;
    int displayResolution = 0;
    float frameLimit = 240;
    int verticalSync = 0;
    float renderScale = 100; ///< Percent.
    int msaa = 8;            ///< Beyond the choices, so none.
    int textureQuality = 0;
    int textureFiltering = 0;
    int shadowResolution = 0;
    int shadowDistance = 0;
    int shadowCascade = 0;
    int softShadows = 0;
    int hdr = 0;
    int colorGrading = 0;
    int postProcessing = 0;

    SettingValue Get(SettingTarget target) const;
    std::string ToJson() const;
    /// A missing member takes its default.
    static DefaultSettingsPresetData FromJson(const JsonNode& json);
};

/// The graphics settings. Each setter stores its value and applies it at once.
class DefaultSettingsPreset : public SettingsPreset {
public:
    DefaultSettingsPresetData data;

    void SetDisplayMode(int value);
    /// An index outside FerroxUtility::GetResolutions is logged and changes nothing.
    void SetDisplayResolution(int value);
    void SetFrameLimit(float value);
    void SetVerticalSync(int value);
    void SetRenderScale(float value);
    void SetMSAA(int value);
    void SetTextureQuality(int value);
    void SetTextureFiltering(int value);
    void SetShadowResolution(int value);
    void SetShadowDistance(int value);
    void SetShadowCascade(int value);
    void SetSoftShadow(int value);
    void SetHDR(int value);
    void SetGradingMode(int value);
    void SetPostProcssing(int value);

    /// What an option's `functionName` must be to drive that member.
    static std::string_view SetterName(SettingTarget target);

    void Save() override;
    void Load() override;
    Setter FindSetter(std::string_view functionName) override;
};

} // namespace gloomers::Ferrox
