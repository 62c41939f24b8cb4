#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class PasswordScroll;

/// Watches the lock's wheels, and opens the chest when they show the code. Its parent object is the lock panel.
class PasswordChecker : public Component {
public:
    std::vector<Ref<PasswordScroll>> passwordScrolls;
    Ref<Transform> LockSpite; ///< The bolt.

    /// Wheels beyond the end of the code may show anything.
    void CheckPassword();
    void Unlock();

    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;

private:
    Routine OpenSoon();

    std::vector<int> password;
    bool isUnlock = false;
};

} // namespace gloomers
