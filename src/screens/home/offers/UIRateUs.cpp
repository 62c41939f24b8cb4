#include "screens/home/offers/UIRateUs.h"

#include <utility>

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"

namespace gloomers {

namespace {

constexpr int kFourthStar = 3;

} // namespace

void UIRateUs::OnEnable() {
    SetDefault(kFourthStar);
}

void UIRateUs::SetDefault(int index) {
    for (std::size_t i = 0; i < _starScore.size(); ++i) {
        _starScore[i]->sprite = std::cmp_less_equal(i, index) ? whiteStar : originStar;
    }
    stars = index;
}

void UIRateUs::StarRateHandler(int index) {
    SetDefault(index);
    AcceptRate();
}

void UIRateUs::AcceptRate() {
    if (stars >= kFourthStar) {
        DirectlyOpen();
    }
    Preferences::SetInt(kRatedKey, 1);
}

void UIRateUs::DirectlyOpen() const {
    Device::Current().OpenUrl(storeAddress);
}

void UIRateUs::Later() {
    Preferences::SetInt(kRatedKey, 1);
    GetObject().SetActive(false);
}

} // namespace gloomers
