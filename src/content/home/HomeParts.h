#pragma once

#include "content/ui/Kit.h"

#include <vector>

namespace gloomers {
class HomeTutorial;
class MapUIController;
class RewardCardContainer;
class UIHomeController;
struct GunData;
} // namespace gloomers

/// The builders of the home scene's pages and popups. Each returns its object hidden; later ones are drawn on top.
namespace gloomers::HomeParts {

/// What every builder may wire its part to.
struct Home {
    SceneObject& screen;
    SceneObject& firstPanel; ///< Where the pages' back buttons lead.
    UIHomeController& controller;
    HomeTutorial& tutorial;
};

/// With the chooser of sides and both loadout pages.
MapUIController& BuildMapScreen(const Home& home);
/// The page of one side, "Human" or "Monster". Its back button leads to `mapScreen`.
SceneObject& BuildLoadout(const Home& home, const std::string& team, SceneObject& mapScreen);
SceneObject& BuildShop(const Home& home);
RewardCardContainer& BuildRankTrack(const Home& home);
SceneObject& BuildWheel(const Home& home);
SceneObject& BuildSettings(const Home& home);
void BuildRateUs(const Home& home, std::string storeAddress);
void BuildGunPack(const Home& home, std::vector<const GunData*> guns);
/// The cycling button on `parent`, and its reward panel on the screen.
void BuildGunOffer(const Home& home, Kit::Host parent, const Placement& place, std::vector<const GunData*> guns);

/// The stored rank's name, and its points towards the next one, right of a badge. Returns the badge.
Image& AddRankSummary(Kit::Host plate);

} // namespace gloomers::HomeParts
