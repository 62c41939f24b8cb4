#include "screens/boot/UILoadingScene.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boot/SceneManagerHelper.h"

namespace gloomers {

namespace {

constexpr float kComplete = 100;
constexpr float kPercentPerSecond = 60;
constexpr float kMostWhileLoading = 30;
constexpr float kPercentPerSecondWhileLoading = 1;
constexpr float kLingerSeconds = 0.3f;

} // namespace

void UILoadingScene::OnEnable() {
    percentage = 0;
    ShowProgress();
}

void UILoadingScene::OnUpdate() {
    if (percentage >= kComplete) {
        return;
    }
    if (SceneManagerHelper::Ins().SceneLoaded()) {
        percentage = Math::MoveTowards(percentage, kComplete, Time::Delta() * kPercentPerSecond);
    } else if (percentage < kMostWhileLoading) {
        percentage += Time::Delta() * kPercentPerSecondWhileLoading;
    }
    ShowProgress();
    if (percentage >= kComplete) {
        StartRoutine(HideSoon());
    }
}

void UILoadingScene::ShowProgress() {
    if (Percentage) {
        Percentage->text = fmt::format("{}%", Math::FloorToInt(percentage));
    }
    Fill->fillAmount = percentage / kComplete;
}

Routine UILoadingScene::HideSoon() {
    co_await RealSeconds{kLingerSeconds};
    GetObject().SetActive(false);
}

} // namespace gloomers
