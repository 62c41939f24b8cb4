#pragma once

#include "match/data/DataManager.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

#include <string>

namespace gloomers {

/// The whole game as it ships, started from its boot scene and worked only through pointers and keys.
class PlayFixture : public WorldFixture {
public:
    ~PlayFixture() override;

    /// Quits if need be, starts the game on the same data folder, and waits for the home screen.
    /// `prepare` runs before the boot scene.
    void Launch(const std::function<void()>& prepare = {});
    /// From the home screen into that map, watching an ad for it if it is locked.
    void EnterMap(const std::string& sceneName, const std::string& side = "Human");
    /// From wherever the game is, by the ways out that need no ad. Tells whether it got there.
    [[nodiscard]] bool GoHome();

    /// Taps once the object can be tapped, and lets whatever pops in finish.
    void Tap(std::string_view path);
    /// The same if it can be tapped now, and tells whether it could.
    bool TryTap(std::string_view path);
    /// Taps the button and watches the ad that it asks for, if any, until what it offers is granted.
    void WatchAdFor(std::string_view button, const std::function<bool()>& isGranted);
    /// Saves build/shots/play/<name>.png.
    void Shoot(const std::string& name);

    static DataManager& Data() { return *DataManager::Existing(); }
    static bool IsInScene(std::string_view name);

    UiDriver ui;

private:
    void ChooseMap(const MapData& map);
};

} // namespace gloomers
