/*
 * Turns the stored choices into the state of the screen, the frame rate, the render pipeline and
 * the post-processing volumes. A setter records its value in `data`, which is what gets saved, and
 * then applies it. Choices with a list of levels go through Choose, where a number beyond the list
 * gives a fallback instead of an error.
 */
#include "shooter/settings/DefaultSettingsPreset.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "shooter/util/FerroxUtility.h"

namespace gloomers::Ferrox {
namespace {

/// The first choice of shadow resolution that means "none", and the choice of post-processing that does.
constexpr int SwitchedOff = 5;

// Picks the entry at `choice`, or `otherwise` for a negative choice or one past the end. With {8,
// 4, 2, 1} and a fallback of 0, choice 1 gives 4 and choice 4 gives 0.
template <class T>
T Choose(int choice, std::initializer_list<T> values, T otherwise) {
    return choice >= 0 && choice < std::ssize(values) ? values.begin()[choice] : otherwise;
}

PipelineSettings& Pipeline() {
    return Quality::Get().Pipeline();
}

} // namespace

void DefaultSettingsPreset::SetDisplayMode(int value) {
    using enum FullScreenMode;
    data.displayMode = value;
    Screen::Current().fullScreenMode =
        Choose(value, {ExclusiveFullScreen, FullScreenWindow, MaximizedWindow}, Windowed);
}

void DefaultSettingsPreset::SetDisplayResolution(int value) {
    const auto resolutions = FerroxUtility::GetResolutions();
    // The check comes before the store, so a bad index leaves both `data` and the screen as they
    // were.
    if (value < 0 || value >= std::ssize(resolutions)) {
        Log::Warning("The screen has no resolution number {}", value);
        return;
    }
    data.displayResolution = value;
    Screen::Current().SetResolution(resolutions[value].width, resolutions[value].height);
}

void DefaultSettingsPreset::SetFrameLimit(float value) {
    data.frameLimit = value;
    // The fraction is dropped for the engine but kept in `data`: 59.9 limits the rate to 59.
    Time::SetTargetFrameRate(Math::TruncateToInt(value));
}

void DefaultSettingsPreset::SetVerticalSync(int value) {
    data.verticalSync = value;
    Screen::Current().vSyncCount = Choose(value, {2, 1}, 0);
}

void DefaultSettingsPreset::SetRenderScale(float value) {
    data.renderScale = value;
    // Percent becomes a factor: 75 gives 0.75.
    Pipeline().renderScale = value / 100;
}

void DefaultSettingsPreset::SetMSAA(int value) {
    data.msaa = value;
    Pipeline().msaaSampleCount = Choose(value, {8, 4, 2, 1}, 0);
}

void DefaultSettingsPreset::SetTextureQuality(int value) {
    data.textureQuality = value;
    Quality::Get().textureMipmapLimit = value;
}

void DefaultSettingsPreset::SetTextureFiltering(int value) {
    using enum AnisotropicFiltering;
    data.textureFiltering = value;
    Quality::Get().anisotropicFiltering = Choose(value, {ForcedOn, On}, Off);
}

void DefaultSettingsPreset::SetShadowResolution(int value) {
    data.shadowResolution = value;
    PipelineSettings& pipeline = Pipeline();
    // Choice 4 falls back to 256 with shadows still on. Choice 5 gives 256 as well, but the two
    // flags below then switch shadows off.
    pipeline.mainLightShadowResolution = Choose(value, {4096, 2048, 1024, 512}, 256);
    pipeline.additionalLightShadowResolution = pipeline.mainLightShadowResolution;
    pipeline.mainLightShadows = value < SwitchedOff;
    pipeline.additionalLightShadows = value < SwitchedOff;
}

void DefaultSettingsPreset::SetShadowDistance(int value) {
    data.shadowDistance = value;
    Pipeline().shadowDistance = Choose<float>(value, {200, 150, 100, 50, 30}, 0);
}

void DefaultSettingsPreset::SetShadowCascade(int value) {
    data.shadowCascade = value;
    Pipeline().shadowCascadeCount = Choose(value, {4, 3, 2, 1}, 0);
}

void DefaultSettingsPreset::SetSoftShadow(int value) {
    data.softShadows = value;
    Pipeline().softShadows = value == 0;
}

void DefaultSettingsPreset::SetHDR(int value) {
    data.hdr = value;
    Pipeline().hdr = value == 0;
}

void DefaultSettingsPreset::SetGradingMode(int value) {
    data.colorGrading = value;
    Pipeline().hdrGrading = value == 0;
    // Choice 0 pairs HDR grading with size 65; choice 1 has no HDR grading and size 16.
    Pipeline().gradingLutSize = Choose(value, {65, 16}, 0);
}

void DefaultSettingsPreset::SetPostProcssing(int value) {
    data.postProcessing = value;
    Ref<PostProcessVolume> global;
    for (const auto& volume : FindObjectsOfType<PostProcessVolume>()) {
        volume->SetEnabled(value != SwitchedOff);
        if (volume->isGlobal)
            global = volume;
    }
    // When several volumes are global, the last one found takes the weight, and the others are
    // only enabled or disabled. Choice 1 gives 0.7.
    if (global)
        global->weight = Choose<float>(value, {1, 0.7f, 0.5f, 0.3f, 0.1f, 0}, 1);
}

} // namespace gloomers::Ferrox
