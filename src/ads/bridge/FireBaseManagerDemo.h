#pragma once

#include "ads/remote/FireBaseBridge.h"

namespace gloomers {

/// Shows how a game is meant to start the remote values.
class FireBaseManagerDemo : public KEVO::Singleton<FireBaseManagerDemo> {
public:
    void OnCreate() override {
        Singleton::OnCreate();
        KEVO::FireBaseBridge::Instant();
    }

    bool IsFetchDone() const { return KEVO::FireBaseBridge::Instant().isFetchDOne(); }
};

} // namespace gloomers
