/*
 * Finds the HUD widgets once at creation, then applies the public switches to them in each update,
 * so a changed switch takes effect on the next one. Widgets may be absent, and the code checks for
 * them before use. Other code reaches the hit marker through a static call that works on the
 * current instance.
 */
#include "shooter/hud/UIManager.h"

#include "engine/ui/Text.h"
#include "shooter/hud/DamageIndicator.h"
#include "shooter/hud/HealthDisplay.h"
#include "shooter/hud/Hitmarker.h"
#include "shooter/hud/KillFeed.h"
#include "shooter/hud/LoadingScreen.h"
#include "shooter/hud/ThowablesHUD.h"

namespace gloomers::Ferrox {
namespace {

void ShowIf(const Ref<Component>& widget, bool shown) {
    if (widget)
        widget->GetObject().SetActive(shown);
}

} // namespace

void UIManager::OnCreate() {
    SceneInstance::OnCreate();
    // The members share their types' names, so the types need the Ferrox qualifier here.
    DamageIndicator = GetComponentInChildren<Ferrox::DamageIndicator>();
    HealthDisplay = GetComponentInChildren<Ferrox::HealthDisplay>();
    Hitmarker = GetComponentInChildren<Ferrox::Hitmarker>();
    KillFeed = GetComponentInChildren<Ferrox::KillFeed>();
    // Hidden children are searched too, so this one is found even if it starts switched off.
    Thowables = GetComponentInChildren<ThowablesHUD>(Include::Hidden);
}

void UIManager::OnUpdate() {
    ShowIf(DamageIndicator, _damageIndicator);
    ShowIf(HealthDisplay, _healthDisplay);
    ShowIf(Hitmarker, _hitmarker);
    ShowIf(KillFeed, _killFeed);
    if (Hitmarker)
        Hitmarker->useSFX = hitmarkerSFX;
    if (KillFeed)
        KillFeed->useSFX = killSFX;
}

void UIManager::MarkHit(bool highlight, bool sfxOneShot) {
    // Without a HUD or a hit marker the call does nothing, so callers need no check of their own.
    if (const auto hud = Instance(); hud && hud->Hitmarker)
        hud->Hitmarker->Enable(highlight, sfxOneShot, 0);
}

void UIManager::SetName(std::string name) const {
    if (HealthDisplay && HealthDisplay->actorNameText)
        HealthDisplay->actorNameText->text = std::move(name);
}

void UIManager::LoadGame(std::string sceneName) {
    StartRoutine(LoadingScreen::Instance()->LoadSceneAsync(std::move(sceneName)));
}

} // namespace gloomers::Ferrox
