/*
 * Starts the motors and schedules a named call that stops them; destruction stops them early if
 * that call is still pending.
 */
#include "shooter/hud/GamepadManager.h"

#include "engine/platform/Device.h"

namespace gloomers::Ferrox {
namespace {

const std::string StopTimer = "EndVibration";

} // namespace

void GamepadManager::BeginVibration(float rightMotorFrequency, float leftMotorFrequency, float duration) {
    if (Device::Current().hasGamepad)
        Device::Current().Rumble(leftMotorFrequency, rightMotorFrequency);
    // Scheduled even without a gamepad, so `EndVibration` checks for one itself.
    Invoke(StopTimer, duration, EndVibration);
}

void GamepadManager::EndVibration() {
    if (Device::Current().hasGamepad)
        Device::Current().Rumble(0, 0);
}

void GamepadManager::OnDestroy() {
    if (IsInvoking(StopTimer))
        EndVibration();
}

} // namespace gloomers::Ferrox
