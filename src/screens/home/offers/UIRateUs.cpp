/*
 * Keeps the rating as the index of the last lit star and compares it with the fourth to decide on
 * a store visit. Paths to the store page end in DirectlyOpen, either through a routine or, once
 * the popup is closed, by a direct call.
 */
#include "screens/home/offers/UIRateUs.h"

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "services/Services.h"

#include <utility>

namespace gloomers {
namespace {

constexpr int FourthStar = 3;

} // namespace

void UIRateUs::OnEnable() {
    SetDefault(FourthStar);
}

void UIRateUs::SetDefault(int index) {
    // Index 3 lights images 0 to 3 and leaves image 4 unlit. The comparison is by value across
    // signed and unsigned, so a negative index would light none.
    for (std::size_t i = 0; i < _starScore.size(); ++i)
        _starScore[i]->sprite = std::cmp_less_equal(i, index) ? whiteStar : originStar;
    stars = index;
}

void UIRateUs::StarRateHandler(int index) {
    SetDefault(index);
    AcceptRate();
}

void UIRateUs::AcceptRate() {
    if (stars >= FourthStar)
        StartStoreRoutine();
    Preferences::SetInt(RatedKey, 1);
}

void UIRateUs::LaunchReview() {
    // Taking the info out means it is used once; a further call finds it empty and goes straight
    // to the store page.
    const std::optional<services::ReviewInfo> info = std::exchange(_playReviewInfo, std::nullopt);
    if (!info) {
        StopRoutine(storeRoutine);
        StartStoreRoutine();
        return;
    }
    services::Get<services::Store>().LaunchReviewFlow(*info, [self = Ref(this)](const auto& error) {
        if (!self)
            return;
        // No routine runs on a popup that has been closed meanwhile.
        if (error || !self->IsActiveAndEnabled())
            self->DirectlyOpen();
        else
            self->StartStoreRoutine();
    });
}

void UIRateUs::StartStoreRoutine() {
    storeRoutine = StartRoutine(InitReview());
}

Routine UIRateUs::InitReview() {
    DirectlyOpen();
    // The await is what makes this function a coroutine; the page has been opened by then.
    co_await EndOfFrame{};
}

void UIRateUs::DirectlyOpen() const {
    Device::Current().OpenUrl(storeAddress);
}

void UIRateUs::Later() {
    Preferences::SetInt(RatedKey, 1);
    GetObject().SetActive(false);
}

} // namespace gloomers
