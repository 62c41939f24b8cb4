/*
 * Runs a percentage from 0 to 100 each time the overlay is enabled, draws it as bar and text, and
 * hides the object shortly after it is full.
 */
#include "screens/boot/UILoadingScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boot/SceneManagerHelper.h"

#include <fmt/format.h>

namespace gloomers {
namespace {

constexpr float Complete = 100;
constexpr float PercentPerSecond = 60;
constexpr float MostWhileLoading = 30;
constexpr float PercentPerSecondWhileLoading = 1;
constexpr float LingerSeconds = 0.3f;

} // namespace

void UILoadingScene::OnEnable() {
    percentage = 0;
    ShowProgress();
}

void UILoadingScene::OnUpdate() {
    // Once full, later frames stop here, so HideSoon starts once per showing.
    if (percentage >= Complete)
        return;
    // At 60 percent a second the bar fills in about 1.7 seconds. MoveTowards does not overshoot,
    // so it ends on exactly 100.
    if (SceneManagerHelper::Ins().SceneLoaded())
        percentage = Math::MoveTowards(percentage, Complete, Time::Delta() * PercentPerSecond);
    else if (percentage < MostWhileLoading)
        percentage += Time::Delta() * PercentPerSecondWhileLoading;
    ShowProgress();
    if (percentage >= Complete)
        StartRoutine(HideSoon());
}

void UILoadingScene::ShowProgress() {
    if (Percentage)
        Percentage->text = fmt::format("{}%", Math::FloorToInt(percentage));
    Fill->fillAmount = percentage / Complete;
}

Routine UILoadingScene::HideSoon() {
    co_await RealSeconds{LingerSeconds};
    GetObject().SetActive(false);
}

} // namespace gloomers
