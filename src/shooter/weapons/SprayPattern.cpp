/*
 * Works out a scattered direction and its length from a gun's spread, either at random or from two
 * curves read at the magazine's fill.
 */
#include "shooter/weapons/SprayPattern.h"

#include "engine/scene/Random.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers::Ferrox {
namespace {

/// The amount at which a direction is turned all the way to the offset.
constexpr float FullAmount = 180;

} // namespace

float SprayPattern::GetAmount(const Firearm& firearm) const {
    return amount * firearm.AttachmentFactor(&FirearmAttachmentsManager::spread);
}

Vec3 SprayPattern::GetPattern(const Firearm& firearm, Vec3 direction) const {
    const float fill = firearm.GetReservePercentage();
    const Vec3 offset =
        random ? Random::InsideUnitSphere() : Vec3{vertical.Evaluate(fill), horizontal.Evaluate(fill), 0};
    // With an amount of 9 and an attachment factor of 0.5, the direction turns by 4.5 / 180, a
    // fortieth of the way to the offset.
    return Math::Slerp(direction, offset, GetAmount(firearm) / FullAmount);
}

float SprayPattern::GetPatternMagnitude(const Firearm& firearm, Vec3 direction) const {
    return glm::length(GetPattern(firearm, direction));
}

} // namespace gloomers::Ferrox
