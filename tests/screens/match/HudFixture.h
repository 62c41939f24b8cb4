/*
 * Gives the HUD tests a small arena and short helpers for starting a match, pressing keys and
 * ending a life. Changes to the arena, UseLevers among them, go before Play, which starts the
 * match, skips its opening, holds the bots and steps four frames so that the HUD has settled. The
 * helpers read the player and HUD of the running match, so they come after it.
 */
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boot/SceneManagerHelper.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/weapons/Firearm.h"
#include "support/MatchFixture.h"

#include <sstream>

namespace gloomers {

/// A small match in which the bots stand still, for working the HUD.
class HudFixture : public MatchFixture {
protected:
    HudFixture() {
        Preferences::SetInt("AdConsent", 1);
        arena.humans = 3;
        arena.monsters = 2;
        arena.waves = {{2, 2, 2, 2, 2}, 1};
        arena.gloomerPoints = {Spot{{70, 0, 70}}, Spot{{-70, 0, 70}}};
    }

    void Play(GameMod mode, const std::string& team = "Human") {
        StartArena(mode, team);
        SkipOpening();
        HoldBots();
        Step(4);
    }

    void UseLevers() {
        arena.objectives = ObjectiveLayout{.lists = {{Spot{{0, 0, 20}}, Spot{{20, 0, 0}}}}, .exit = Spot{{0, 0, -40}}};
    }

    // Steps two more frames after the release, so that the next press of the same key counts as a
    // new one.
    void PressKey(Control key, int frames = 1) {
        Input::Current().FeedControl(key, 1);
        Step(frames);
        Input::Current().FeedControl(key, 0);
        Step(2);
    }

    // The armour comes off first, so that the blow of 1000 is fatal even to a shielded player.
    void Die() {
        Player().ArmorBuff = false;
        Player().TakenDamage(1000, nullptr);
        ui.WaitFor("Death/Accept");
    }

    static Ferrox::FirstPersonController& Body() { return *Player().GetComponent<Ferrox::FirstPersonController>(); }
    static ItemType HeldKind() { return Player().playerInvent->items.at(0).As<Ferrox::Firearm>()->ItmType; }
    static bool IsGoingHome() { return SceneManagerHelper::Ins().currentSceneName == "Home"; }

    /// The lines of the analytics file that name the event.
    std::string Reported(const std::string& eventName) {
        RunFor(0.2);
        std::istringstream file(ReadFile("analytics.jsonl"));
        std::string lines;
        // The name is matched with its quotes, so a longer name that contains it does not count.
        // The lines are joined without breaks.
        for (std::string line; std::getline(file, line);)
            if (line.find('"' + eventName + '"') != std::string::npos)
                lines += line;
        return lines;
    }
};

} // namespace gloomers
