#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class RectTransform;
class VerticalLayoutGroup;

/// A column of items that is stepped by two arrows and never runs out. Its content must repeat the items far enough
/// above and below to hide the jump from one end to the other.
class InfiniteScroll : public Component {
public:
    static constexpr float Step = 130; ///< Canvas units.

    Ref<RectTransform> contentPanelTransform;
    Ref<VerticalLayoutGroup> VLG;
    std::vector<Ref<RectTransform>> ItemList; ///< One round of the items.
    float tweenTime = 0.5f;
    bool isDisable = false;

    void OnClickUp();
    void OnClickDown();

protected:
    virtual void OnIndexUp() {}
    virtual void OnIndexDown() {}

private:
    void Turn(float distance, void (InfiniteScroll::*arrived)());
    void FixContentPos();

    bool isTweening = false;
};

/// One digit wheel of the code lock.
class PasswordScroll final : public InfiniteScroll {
public:
    static constexpr int DigitCount = 10;

    int index = 0; ///< The digit shown.
    AudioClip audioClip;

private:
    void OnIndexUp() override;
    void OnIndexDown() override;
};

} // namespace gloomers
