#pragma once

#include <array>
#include <string>

/// The names on which code and scene data must agree. They are `std::string`s so that `==` compares their text.
namespace gloomers::ConstantString {

inline const std::string ENVI_LAYER = "Enviroment";
inline const std::string MONSTER_LAYER = "Monster";

// Tags. The first two are also the team names.
inline const std::string HUMAN_TAG = "Human";
inline const std::string MONSTER_TAG = "Monster";
inline const std::string WEAPON_TAG = "Weapon";
inline const std::string HEAVYWEAPON_TAG = "HeavyWeapon";
inline const std::string BUFFITEM_TAG = "Item";
inline const std::string GROUND_TAG = "Ground";
inline const std::string FINALPOS = "FinalPos";

/// The navigation area whose off-mesh links make a bot jump.
inline const std::string JUMP_AREA = "Jump";

// A bot's animator triggers, and the prefixes that they take while it holds a gun.
inline const std::string MOVE_TRIGGER = "Move";
inline const std::string JUMP_TRIGGER = "Jump";
inline const std::string ATK_TRIGGER = "Atk";
inline const std::string LG_TRIGGER = "LG";
inline const std::string PISTOL_TRIGGER = "Pistol";

// Object pools.
inline const std::string POOLNAME = "Bot";
inline const std::string POOLPICKUP = "Pickup";
inline const std::string BAZOOKA_BULLETS = "Bullets";

// Pooled objects.
inline const std::array<std::string, 18> NAMEGUNS{
    "Pistol_2_Glock18", "Pistol_1_DesertEagle", "Shotgun_1_AR",    "SMG_1_MP5",        "Smg_2_UZI1", "Smg_3_UZI2",
    "Rifle_1_AKM",      "Rifle_2_AKR",          "Rifle_3_AR15",    "Rifle_4_ARS",      "Rifle_5_AR", "Rifle_6_M4A1",
    "Sniper_1_AWM",     "Bazooka_RRG",          "Rocket_Launcher", "Grenade_Launcher", "Lazer",      "Gatling"};
inline const std::array<std::string, 2> BUFFITEMS{"Bullet", "Shield"};
/// The last one is the flat gloomer.
inline const std::array<std::string, 8> BOTNAMES{"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot2D"};
inline const std::array<std::string, 5> BOT3DNAMES{"WarHead", "SkullPlumbix", "ClawPlumbix", "RamboPlumbix",
                                                   "ScientistPlumbix"};
inline const std::string JETPACK = "JetPack";
inline const std::string ROCKET = "RocketBullet";
inline const std::string ROCKET_EXP = "VfxExplodeSample";
inline const std::string GRENADE = "Grenade";

/// Gloomer voices: keys of `AudioManager::SoundBot`.
inline const std::array<std::string, 12> SOUNDBOTNAME{"Bot1", "BotDefault", "Bot2", "Bot3", "Bot4",  "Bot5",
                                                      "Bot6", "Bot7",       "Bot8", "Bot9", "Bot10", "Bot11"};

/// What the scoreboard calls the bots.
inline const std::array<std::string, 12> HUMANNAME{"Aurelia", "Aurora",  "Azura",    "Bernice",  "Bertha", "Blanche",
                                                   "Brenna",  "Bridget", "Calantha", "Calliope", "Celina", "Ceridwen"};

/// The shop's name for a rank tier. Master3, Ace3 and every unknown tier read "Legendary".
std::string SwitchRankToString(int rank);

} // namespace gloomers::ConstantString
