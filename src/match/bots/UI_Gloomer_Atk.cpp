/*
 * Plays the jumpscare when a `Show2DHittedCanvas` event arrives. `OnQVEvent` shows the canvas,
 * picks the face and sound by the gloomer's id and marks the game as over; `TurnOffAtkUI` follows
 * 1.5 seconds later.
 */
#include "match/bots/UI_Gloomer_Atk.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/audio/AudioSource.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"

namespace gloomers {
namespace {

constexpr float ScareSeconds = 1.5f;
const std::string FallbackSkin = "Bot24";

} // namespace

void UI_Gloomer_Atk::OnEnable() {
    UIController::Ins().HideMrecUI();
}

void UI_Gloomer_Atk::OnStart() {
    // Listening lasts from start to destruction, so disabling the component in between does not
    // end it.
    TessalyV01::EventRegister::QVEventStartListening<IngameEvent>(*this);
}

void UI_Gloomer_Atk::OnDestroy() {
    TessalyV01::EventRegister::QVEventStopListening<IngameEvent>(*this);
}

void UI_Gloomer_Atk::OnQVEvent(IngameEvent event) {
    UIController::Ins().HideMrecUI();
    auto& game = Vandor::GameManager::Ins();
    if (event.EventType != IngameEventType::Show2DHittedCanvas || !MainCanvas || game.isGameOver)
        return;
    MainCanvas->SetActive(true);
    const std::string skin = "Bot" + std::to_string(event.E_JumpscareID);
    // Id 7 asks for the skin "Bot7". An id without a skin of its own gets the fallback.
    botSpine->SetSkin(botSpine->HasSkin(skin) ? skin : FallbackSkin);
    Scream(event.E_JumpscareID);
    // This also makes the test above drop a second jumpscare while the first is still showing.
    game.isGameOver = true;
    Invoke("TurnOffAtkUI", ScareSeconds, [this] { TurnOffAtkUI(); });
}

void UI_Gloomer_Atk::Scream(int gloomerId) {
    // An id that `DataManager` does not know leaves the scare silent.
    if (const Gloomer* gloomer = DataManager::Instance()->FindGloomer(gloomerId)) {
        audioSource->clip = AudioManager::Instance()->SoundBot.at(gloomer->JumpscareSound);
        audioSource->Play();
    }
}

void UI_Gloomer_Atk::TurnOffAtkUI() {
    MainCanvas->SetActive(false);
    Vandor::GameManager::Ins().PauseGameCustom();
}

} // namespace gloomers
