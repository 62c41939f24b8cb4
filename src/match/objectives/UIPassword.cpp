/*
 * Shows the progress of the code hunt by answering four match driver events: a found digit flies
 * to its slot, the lock panel is shown, a revive hides it again, and unlocking the chest sends the
 * key across the screen. Slots are filled as their notes land, and they blink once the whole code
 * is found.
 */
#include "match/objectives/UIPassword.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "match/driver/GameManager.h"

#include <utility>

namespace gloomers {
namespace {

constexpr int CodeLength = 5;
constexpr int KeySlot = 3;
constexpr float FlightSeconds = 2;
constexpr float BlinkSeconds = 1;

} // namespace

void UIPassword::OnCreate() {
    auto& game = Vandor::GameManager::Ins();
    game.onPasswordFound.Add(this, &UIPassword::ReveilPasword);
    game.onShowLock.Add(this, &UIPassword::ShowLocker);
    game.onUnlockChest.Add(this, &UIPassword::ShowKey);
    game.onRevive.Add(this, &UIPassword::HideLocker);
}

void UIPassword::ReveilPasword(int index, int password) {
    // Counted before the index is checked, so a digit without a slot of its own still counts
    // towards the five.
    if (++count == CodeLength)
        Vandor::GameManager::Ins().HidePresent();
    if (index < 0 || std::cmp_greater_equal(index, texts.size()) || !flyingTexts.at(index))
        return;

    const Ref<Text> slot = texts[index];
    const std::string digit = std::to_string(password);
    flyingTexts[index]->text = digit;
    const Ref<Transform> note = flyingTexts[index]->GetTransform().Parent();
    note->GetObject().SetActive(true);
    // The callback holds its own copies of slot, digit and note, since it runs two seconds after
    // this call has returned.
    Tweens::Move(*note, slot->GetTransform().Position(), FlightSeconds)
        .SetEase(tweenEase)
        .OnComplete([this, slot, digit, note] {
            slot->text = digit;
            if (count >= CodeLength)
                Blink();
            Destroy(note->GetObject());
        });
}

void UIPassword::Blink() {
    // count rises when a digit is found, not when it lands, so two notes in flight can both see
    // five and call this. The flag lets only the first start the endless tweens.
    if (std::exchange(blinking, true))
        return;
    for (const Ref<Text>& slot : texts) {
        // Black is the end that the yoyo returns to, so each slot swings between black and white.
        slot->color = Colors::Black;
        UiTweens::Tint(*slot, Colors::White, BlinkSeconds).SetLoops(Tween::forever, LoopType::Yoyo);
    }
}

void UIPassword::ShowLocker() {
    Locker->SetActive(true);
}

void UIPassword::HideLocker() {
    Locker->SetActive(false);
}

void UIPassword::ShowKey() {
    Key->GetObject().SetActive(true);
    NumberGroup->SetActive(false);
    // The fourth slot, texts.at(3), serves only as the place to fly to.
    Tweens::Move(*Key, texts.at(KeySlot)->GetTransform().Position(), FlightSeconds)
        .SetEase(tweenEase)
        .OnComplete([key = Key] {
            // The animator is switched on only when the key has landed, so it does not play during
            // the flight.
            if (const auto animator = key->GetComponentInChildren<Animator>())
                animator->SetEnabled(true);
        });
}

} // namespace gloomers
