#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gloomers {
class CanvasGroup;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox {

class Crosshair;
class Firearm;

/// A label that fades, one frame's worth with each call.
struct TextObject {
    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;

    void FadeIn(std::string message, float speed) const;
    void FadeIn(std::string message, Color color, float speed) const;
    void FadeOut(float speed) const;
};

/// What a gun shows of itself: name, rounds, alerts and crosshair. The gun makes it, and updates it in every frame.
class WeaponHUD : public Component {
public:
    bool _reloadAlert = false;
    bool _lowAmmoAlert = false;
    bool _noAmmoAlert = false;
    bool _ammoCount = false;
    float fadeSpeed = 10;
    Color lowAmmo = Color::Hex(0xffeb04);
    Color noAmmo = Colors::Red;

    Ref<Text> WeaponName;
    Ref<Text> ammoName;
    Ref<Text> AmmoReserve; ///< The rounds in the magazine.
    Ref<Text> AmmoAmount;  ///< The rounds in stock.
    Ref<CanvasGroup> reloadAlert;
    /// Has a text on or under it.
    Ref<CanvasGroup> fireModeAlert;
    TextObject ammoAlerts;
    Template defaultCrosshair;

    Ref<Firearm> target;
    Ref<Ferrox::Crosshair> Crosshair;

    void UpdateUI();
    void ShowFireModeAlert() const;
    void HideFireModeAlert() const;
    void HideAmmoName() const;

    void OnStart() override;

private:
    void UpdateAmmoAlerts() const;
};

} // namespace gloomers::Ferrox
