#pragma once

#include "engine/scene/Component.h"
#include "match/data/CatalogueRecords.h"

#include <string>
#include <vector>

namespace gloomers {

class Image;
class Text;
class UIHomeController;

/// One slot on the wheel.
class SpinerSlot : public Component {
public:
    SpinSlotData spinData;
};

/// The reward wheel. Nothing is drawn by lot: the result follows from the angle at which the wheel stood.
/// A spin that is cut short, by closing the panel or the game, still pays.
class SpinController : public Component {
public:
    Ref<Transform> wheelTransform;
    /// Slot k wins at the z angles of the k-th equal sector.
    std::vector<Ref<SpinerSlot>> Slots;
    float maxSpinSpeed = 1000;    ///< Degrees a second.
    float spinAcceleration = 500; ///< What the speed loses in a second.
    float minSpinSpeed = 10;
    Ref<UIHomeController> homeController;
    Ref<SceneObject> rewardGO;
    Ref<Text> rewardAmount;
    Ref<Text> rewardName;
    Ref<Image> itemSprite;
    Ref<Text> price;
    Sprite spriteCoin; ///< Shown for the gold that stands in for a gun won twice.

    /// The gold that the next press would charge.
    static int Price();
    /// Every press raises the price, even one that is refused.
    void SpinWheelGold();
    void SpinWheelAds();
    /// Spins for free, unless a spin is under way.
    void SpinWheel();
    /// From the start of a spin until its reward panel closes.
    bool IsSpinning() const { return isSpinning; }

    void OnEnable() override { ShowPrice(); }
    void OnDisable() override;
    void OnApplicationQuit() override { FinishAtOnce(); }

private:
    Routine SpinAnimation();
    /// Turns the wheel on, and pays if it comes to rest.
    void Turn(float seconds);
    bool IsTurning() const { return speed > minSpinSpeed; }
    void FinishAtOnce();
    void HandleSpinResult(std::size_t slot);
    void ShowPrize(const Sprite& picture, float size, const std::string& name);
    void ShowAmount(const Sprite& picture, int amount, const std::string& unit);
    void ShowPrice();

    bool isSpinning = false;
    /// The running spin was paid for with gold. The payment is stored with the prize, so that a stop in between
    /// costs nothing and wins nothing.
    bool paidSpin = false;
    float speed = 0;
};

} // namespace gloomers
