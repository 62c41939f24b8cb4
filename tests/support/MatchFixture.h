#pragma once

#include "ads/game/AdsManager.h"
#include "content/match/MatchLayout.h"
#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace gloomers {

/// Stands in for the ad facade: it notes what is asked for, and pays a reward only when the test says so.
class ScriptedAds final : public AdsManager {
public:
    std::vector<std::string> offers; ///< The placement of every rewarded ad asked for.
    int interstitials = 0;

    /// The last rewarded ad is watched to its end.
    void Watch();

    void ShowInterstitial(bool) override { ++interstitials; }
    void ShowRewarded(Action callback, const std::string& placement, Action) override;
    void ShowBanner() override {}
    void ShowAOA(Action, bool) override {}

private:
    Action reward;
};

/// The booted game with scripted ads, for a player who has seen every hint. Start a match, then play it.
class MatchFixture : public WorldFixture {
public:
    MatchFixture();
    ~MatchFixture() override;

    /// Loads one of the game's maps, and runs its first frames.
    void StartMap(const std::string& sceneName, const std::string& team = "Human");
    /// The same for `arena` on a bare floor, 200 across, which counts as the first map of that mode.
    void StartArena(GameMod mode, const std::string& team = "Human");
    /// Ends the briefing, the intro and the counts that hold everybody at the start.
    void SkipOpening();
    /// Keeps every bot standing from now on.
    void HoldBots() { Game().startCount = 1e9f; }

    static Vandor::GameManager& Game() { return *Vandor::GameManager::Existing(); }
    static CharacterStats& Player() { return *Game().playerStats; }
    static UIController& Hud() { return *UIController::Existing(); }
    static DataManager& Data() { return *DataManager::Existing(); }
    /// The living bots of one kind, the oldest first.
    static std::vector<Ref<CharacterStats>> Bots(CharacterType type);
    static std::vector<Ref<CharacterStats>> Gloomers() { return Bots(CharacterType::AIMonster); }
    static std::vector<Ref<CharacterStats>> Humans() { return Bots(CharacterType::AIHuman); }

    /// Stands the player or a bot on `feet`.
    static void Put(CharacterStats& actor, Vec3 feet);
    /// Turns the player's body and view to a point.
    static void LookAt(Vec3 point);
    /// The player kills every living bot of that kind.
    static void KillAll(CharacterType type);
    /// Takes a pickup out of its pool, and lays it over `floor`.
    static SceneObject& Lay(const std::string& pickup, Vec3 floor);
    /// Sets a remote value.
    void SetRemote(const std::string& key, const std::string& value);

    /// The player starts at the origin facing +z; the two areas are small, and out of every bot's sight of it.
    MatchLayout arena;
    /// Adds to the arena's floor before its navigation mesh is baked.
    std::function<void()> furnishArena;
    Ref<ScriptedAds> ads;
    UiDriver ui;
};

} // namespace gloomers
