/*
 * Compares the wheels with the code on every update until they agree, then freezes them, slides
 * the bolt and, once it has had its second to travel, hides the panel and has the driver unlock
 * the chest. The code is fetched once, in OnStart, so a later change to it would go unnoticed.
 */
#include "match/objectives/PasswordChecker.h"

#include "engine/animation/Tween.h"
#include "match/driver/GameManager.h"
#include "match/objectives/InfiniteScroll.h"
#include "match/objectives/WaypointContainer.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float BoltTravel = 130;
constexpr float BoltSeconds = 1;

} // namespace

void PasswordChecker::OnStart() {
    password = Vandor::GameManager::Ins().generators->GetWaypointListPass();
}

void PasswordChecker::OnEnable() {
    // The panel was closed while the bolt was still sliding.
    if (isUnlock)
        StartRoutine(OpenSoon());
}

void PasswordChecker::OnUpdate() {
    if (!isUnlock)
        CheckPassword();
}

void PasswordChecker::CheckPassword() {
    for (std::size_t i = 0; i < std::min(password.size(), passwordScrolls.size()); ++i)
        if (passwordScrolls[i]->index != password[i])
            return;
    Unlock();
}

void PasswordChecker::Unlock() {
    // Stops OnUpdate from checking again, and tells OnEnable to resume the opening if the panel is
    // closed before the bolt is home.
    isUnlock = true;
    for (const Ref<PasswordScroll>& wheel : passwordScrolls)
        wheel->isDisable = true;
    Tweens::LocalMove(*LockSpite, LockSpite->LocalPosition() + Axis::Right * BoltTravel, BoltSeconds);
    StartRoutine(OpenSoon());
}

Routine PasswordChecker::OpenSoon() {
    co_await Seconds{BoltSeconds};
    GetTransform().Parent()->GetObject().SetActive(false);
    Vandor::GameManager::Ins().UnlockChest();
}

} // namespace gloomers
