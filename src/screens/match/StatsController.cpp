/*
 * Draws the health and gun icon it is given. Exactly 50 health already counts as low.
 */
#include "screens/match/StatsController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr float LowHealth = 50;

} // namespace

void StatsController::HealthChangeOnUI(float health) {
    const bool isLow = health <= LowHealth;
    healthTxt->text = fmt::format("{:.7g}", health);
    healthTxt->color = isLow ? healthColor : defaultColor;
    heartImg->sprite = isLow ? redHeart : greenHeart;
}

void StatsController::GunChangeIconUI(int mType) {
    // An index without a picture keeps the current icon. std::ssize is signed, so the comparison
    // with `mType` stays signed.
    if (mType >= 0 && mType < std::ssize(gunIconsUI))
        gunIcon->sprite = gunIconsUI[mType];
}

} // namespace gloomers
