/*
 * Reports contact with anything tagged as ground to the state machine, whose `GroundDetected`
 * decides whether the bot may land.
 */
#include "match/bots/BotGroundDetector.h"

#include "engine/physics/Collider.h"
#include "match/base/ConstantString.h"
#include "match/bots/BotStateMachine.h"

namespace gloomers {

void BotGroundDetector::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(ConstantString::GROUND_TAG))
        botStateMachine->GroundDetected();
}

} // namespace gloomers
