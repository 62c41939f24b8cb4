#pragma once

#include "match/objectives/InteractItem.h"

namespace gloomers {

/// A level's exit. Using it wins the match.
class InteractContainer : public InteractItem {
public:
    void Interact();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace gloomers
