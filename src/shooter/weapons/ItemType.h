#pragma once

namespace gloomers {

/// The kinds of weapon and pickup.
enum class ItemType {
    Hand = 0,
    LongGun = 1,
    Pistol_2_Glock18 = 2,
    Pistol_1_DesertEagle = 3,
    Rifle_1_AKM = 4,
    Rifle_2_AKR = 5,
    Sniper_1_AWM = 6,
    Armor = 7,
    Speed = 8,
    Rifle_3_AR15 = 9,
    Rifle_4_ARS = 10,
    Rifle_5_AR = 11,
    Rifle_6_M4A1 = 12,
    SMG_1_MP5 = 13,
    Smg_2_UZI1 = 14,
    Smg_3_UZI2 = 15,
    Shotgun_1_AR = 16,
    Bullet = 17,
    JetPack = 18,
    Bazooka = 19,
    BlackHole = 20,
    Lazer = 21,
    Grenade_Laucher = 22,
    Rocket_Launcher = 23,
    Gatling = 24,
};

/// What a bot's hand holds. It chooses the prefix of the bot's animator triggers.
enum class WeaponGen { Hand = 0, LongGun = 1, ShortGun = 2 };

/// The HUD's gun-icon family.
enum class WeaponMainType { Pistol = 0, Rifle = 1, ShotGun = 2, Smg = 3, Sniper = 4, Bazooka = 5 };

} // namespace gloomers
