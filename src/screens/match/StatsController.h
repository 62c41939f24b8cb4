#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class Image;
class Text;

/// The player's health and the picture of the gun in hand.
class StatsController : public Component {
public:
    /// Of the text at low health.
    Color healthColor = Colors::Red;
    Color defaultColor = Colors::White;
    Ref<Image> heartImg;
    Sprite redHeart;
    Sprite greenHeart;
    Ref<Text> healthTxt;
    Ref<Image> gunIcon;
    /// By WeaponMainType.
    std::vector<Sprite> gunIconsUI;

    void HealthChangeOnUI(float health);
    void GunChangeIconUI(int mType);
};

} // namespace gloomers
