#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Text;

/// The bomb button: three bombs, and three more for each advertisement.
class UIBombThrow : public Component {
public:
    static constexpr int BombsPerRefill = 3;

    Ref<SceneObject> adsIcon;
    Ref<Text> bombCount;

    void ThrowBomb();

    void OnStart() override { SetBombs(BombsPerRefill); }

private:
    void SetBombs(int count);

    int currentBombCount = BombsPerRefill;
    bool isThrowingBomb = false;
};

} // namespace gloomers
