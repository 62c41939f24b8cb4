/*
 * Steps a column of items by tweening its panel one Step, then wraps the position and lets the
 * subclass move its index. PasswordScroll keeps that index between 0 and 9 and plays its clip.
 */
#include "match/objectives/InfiniteScroll.h"

#include "engine/animation/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/driver/GameManager.h"

#include <cmath>

namespace gloomers {

void InfiniteScroll::OnClickUp() {
    Turn(-Step, &InfiniteScroll::OnIndexUp);
}

void InfiniteScroll::OnClickDown() {
    Turn(Step, &InfiniteScroll::OnIndexDown);
}

void InfiniteScroll::Turn(float distance, void (InfiniteScroll::*arrived)()) {
    if (isDisable || isTweening)
        return;
    isTweening = true;
    const float from = contentPanelTransform->AnchoredPosition().y;
    const auto place = [this](float y) { contentPanelTransform->SetAnchoredPosition({0, std::round(y)}); };
    Tweens::Value(*this, from, from + distance, tweenTime, place).OnComplete([this, arrived] {
        // isTweening is cleared last, so no new turn can start before the position and the index
        // agree.
        FixContentPos();
        (this->*arrived)();
        isTweening = false;
    });
}

// Keeps y between -round and 0 by jumping one whole round. With ten items of 130 units, spacing
// included, 130 becomes -1170 and -1430 becomes -130.
void InfiniteScroll::FixContentPos() {
    const float round = (ItemList.front()->Size().y + VLG->spacing) * static_cast<float>(ItemList.size());
    float y = contentPanelTransform->AnchoredPosition().y;
    if (y > 0)
        y -= round;
    if (y < -round)
        y += round;
    contentPanelTransform->SetAnchoredPosition({0, y});
}

void PasswordScroll::OnIndexUp() {
    index = (index + 1) % DigitCount;
    Vandor::GameManager::Ins().PlayAudioEvent(audioClip);
}

void PasswordScroll::OnIndexDown() {
    // Adding DigitCount first keeps the remainder from going negative: 0 steps to 9.
    index = (index + DigitCount - 1) % DigitCount;
    Vandor::GameManager::Ins().PlayAudioEvent(audioClip);
}

} // namespace gloomers
