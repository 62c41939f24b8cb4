/*
 * Keeps one event record per World, which the public calls fill in before Send sets its type and
 * puts it on the bus.
 */
#include "match/base/IngameEvent.h"

#include "engine/scene/World.h"
#include "match/base/QVEventManager.h"

namespace gloomers {
namespace {

IngameEvent& LastSent() {
    return World::Current().Slot<IngameEvent>();
}

void Send(IngameEventType type) {
    LastSent().EventType = type;
    // The bus takes the event by value, so a listener that sends another one meanwhile does not
    // alter this one.
    TessalyV01::QVEventManager::TriggerEvent(LastSent());
}

} // namespace

void IngameEvent::Trigger(IngameEventType type, Sprite sprite, int jumpscareId) {
    LastSent().E_Sprite = std::move(sprite);
    LastSent().E_JumpscareID = jumpscareId;
    Send(type);
}

void IngameEvent::SetCharacterStat(Ref<CharacterStats> stats) {
    LastSent().E_CharacterStat = stats;
    Send(IngameEventType::SetCharacterStat);
}

void IngameEvent::RequestCharacterStat() {
    Send(IngameEventType::RequestCharacterStat);
}

} // namespace gloomers
