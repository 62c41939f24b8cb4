#pragma once

#include "support/MatchFixture.h"

#include <string>

namespace gloomers {

/// The booted game with scripted ads, for a player who has seen the home screen's hands. Arrange, then `OpenHome`.
class HomeFixture : public WorldFixture {
public:
    HomeFixture() { Boot(); }

    /// Loads the home scene, as after a match, and waits until it stands still.
    void OpenHome();
    /// Quits, boots again on the same data folder and opens the home scene.
    void Restart();

    /// Taps, and lets whatever pops in finish.
    void Tap(std::string_view path);
    /// Drags a list along `direction` until the item is well inside it, and then taps the item.
    void ScrollAndTap(std::string_view list, std::string_view item, Vec2 direction);
    /// Taps a button that must ask for a rewarded ad of that placement, and watches it.
    void TapAndWatch(std::string_view path, const std::string& placement);

    static DataManager& Data() { return *DataManager::Existing(); }
    static PlayerBaseData& Player() { return Data().playerData; }
    /// These two store what they set.
    static void SetGold(int gold);
    static void SetRank(float rank);
    void SetRemote(const std::string& key, const std::string& value);
    /// The scene that the switcher was last asked for.
    static std::string RequestedScene();
    /// Waits until analytics.jsonl holds a line with all of these pieces, and tells whether it came.
    [[nodiscard]] bool Reported(const std::vector<std::string>& pieces);

    Ref<ScriptedAds> ads;
    UiDriver ui;

private:
    void Boot();
};

} // namespace gloomers
