/*
 * Throws a bomb on a tap, or offers an ad for a refill when none are left. SetBombs keeps the
 * count, its label and the ad icon in step.
 */
#include "screens/match/UIBombThrow.h"

#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "screens/tools/RewardedOffer.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr float SecondsBetweenThrows = 1.3f;

} // namespace

void UIBombThrow::ThrowBomb() {
    const Vandor::GameManager& game = Vandor::GameManager::Ins();
    if (game.GamePause || game.isGameOver || isThrowingBomb)
        return;
    if (currentBombCount <= 0) {
        // The ad only refills; throwing takes another tap.
        OfferForAd(*this, "btn_watchads_bomb_ingame", [this] { SetBombs(BombsPerRefill); });
        return;
    }
    game.playerStats->OnThrowBomb();
    SetBombs(currentBombCount - 1);
    // Taps are ignored until the delayed call clears this, 1.3 seconds later.
    isThrowingBomb = true;
    Invoke("UnlockThrow", SecondsBetweenThrows, [this] { isThrowingBomb = false; });
}

void UIBombThrow::SetBombs(int count) {
    currentBombCount = count;
    bombCount->text = fmt::format("{}/{}", count, BombsPerRefill);
    adsIcon->SetActive(count <= 0);
}

} // namespace gloomers
