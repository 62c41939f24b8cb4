/*
 * Turns the JSON files of the weapon folder into GunDefinition values and keeps them, along with
 * the kinds of ammunition, in one Armoury for each World. Get searches that store first and loads
 * a file only on a miss, passing it to Read and the smaller readers above it. Reading a preset
 * leads back here through AmmoKindNamed, which fills the store's other map.
 */
#include "content/weapons/GunDefinition.h"

#include "content/weapons/PresetReader.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"
#include "shooter/weapons/attachments/Attachment.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

namespace gloomers {
namespace {

using Ferrox::AttachementBehavior;
using Ferrox::AttachmentSlots;

// Both are maps whose entries stay put when others are inserted, so the reference that Get returns
// remains valid while further guns are read.
struct Armoury {
    // `std::less<>` lets Get search with a string_view without building a string first.
    std::map<std::string, GunDefinition, std::less<>> guns;
    // Guns that name the same ammunition hold the same pointer, not equal copies.
    std::map<std::string, Ferrox::AmmoKind> ammoKinds;
};

// The strings repeat the enumerators' spelling, and the weapon files depend on them. A new
// ItemType cannot be used in a file until it is listed here.
ItemType ReadKind(const JsonNode& json) {
    using enum ItemType;
    return json.OneOf<ItemType>({{"Hand", Hand},
                                 {"LongGun", LongGun},
                                 {"Pistol_2_Glock18", Pistol_2_Glock18},
                                 {"Pistol_1_DesertEagle", Pistol_1_DesertEagle},
                                 {"Rifle_1_AKM", Rifle_1_AKM},
                                 {"Rifle_2_AKR", Rifle_2_AKR},
                                 {"Rifle_3_AR15", Rifle_3_AR15},
                                 {"Rifle_4_ARS", Rifle_4_ARS},
                                 {"Rifle_5_AR", Rifle_5_AR},
                                 {"Rifle_6_M4A1", Rifle_6_M4A1},
                                 {"Sniper_1_AWM", Sniper_1_AWM},
                                 {"SMG_1_MP5", SMG_1_MP5},
                                 {"Smg_2_UZI1", Smg_2_UZI1},
                                 {"Smg_3_UZI2", Smg_3_UZI2},
                                 {"Shotgun_1_AR", Shotgun_1_AR},
                                 {"Bazooka", Bazooka},
                                 {"BlackHole", BlackHole},
                                 {"Lazer", Lazer},
                                 {"Grenade_Laucher", Grenade_Laucher},
                                 {"Rocket_Launcher", Rocket_Launcher},
                                 {"Gatling", Gatling}});
}

// Stated by the file itself, not derived from the ItemType.
WeaponGen ReadHold(const JsonNode& json) {
    using enum WeaponGen;
    return json.OneOf<WeaponGen>({{"Hand", Hand}, {"LongGun", LongGun}, {"ShortGun", ShortGun}});
}

WeaponMainType ReadFamily(const JsonNode& json) {
    using enum WeaponMainType;
    return json.OneOf<WeaponMainType>({{"Pistol", Pistol},
                                       {"Rifle", Rifle},
                                       {"ShotGun", ShotGun},
                                       {"Smg", Smg},
                                       {"Sniper", Sniper},
                                       {"Bazooka", Bazooka}});
}

// Keys that are absent keep the defaults of GunView: a view with just an aimSpeed of 7 still has a
// field of view of 50.
GunView ReadView(const JsonNode& json) {
    // A new field has to be added to this list as well as read below, or files that use it are
    // refused.
    json.AllowOnly({"position", "rotation", "supportRotation", "eyeRelief", "aimFieldOfView", "aimSpeed", "muzzleFlash",
                    "flashScale", "animations"});
    GunView view;
    json.Read("position", view.position);
    json.Read("rotation", view.rotation);
    json.Read("supportRotation", view.supportRotation);
    json.Read("eyeRelief", view.eyeRelief);
    json.Read("aimFieldOfView", view.aimFieldOfView);
    json.Read("aimSpeed", view.aimSpeed);
    json.Read("flashScale", view.flashScale);
    json.Read("animations", view.animations);
    if (const auto flash = json.Find("muzzleFlash")) {
        using enum Effects::MuzzleFlash;
        view.muzzleFlash = flash->OneOf<Effects::MuzzleFlash>({{"Small", Small},
                                                               {"Rifle", Rifle},
                                                               {"Heavy", Heavy},
                                                               {"Suppressed", Suppressed},
                                                               {"Launcher", Launcher},
                                                               {"Laser", Laser},
                                                               {"Void", Void}});
    }
    return view;
}

// Name, kind and model are required; the other keys are optional.
AttachmentDefinition ReadAttachment(const JsonNode& json) {
    json.AllowOnly({"Name", "kind", "model", "joint", "at", "fireSFX", "capacity", "m_damage", "m_spread", "m_fireRate",
                    "m_range", "m_muzzleVelocity", "m_recoil", "m_visualRecoil", "m_aimSpeed"});
    AttachmentDefinition part;
    part.name = json.Get<std::string>("Name");
    // The kind becomes a pointer to a member, which AddAttachment compares and AddGunManager
    // writes through.
    part.slot = json["kind"].OneOf<AttachmentSlots::Slot>({{"sight", &AttachmentSlots::sight},
                                                           {"muzzle", &AttachmentSlots::muzzle},
                                                           {"magazine", &AttachmentSlots::magazine},
                                                           {"stock", &AttachmentSlots::stock}});
    part.model = json.Get<std::string>("model");
    json.Read("joint", part.joint);
    json.Read("at", part.offset);
    // Capacity and fireSFX are accepted for any kind, but AddAttachment uses the capacity only for
    // a magazine and the sound only for a muzzle.
    json.Read("capacity", part.capacity);
    part.fireSFX = ReadSound(json, "fireSFX");

    // A new percentage needs an entry here and its key in the AllowOnly list above.
    constexpr std::pair<std::string_view, float AttachementBehavior::*> percentages[] = {
        {"m_damage", &AttachementBehavior::m_damage},
        {"m_spread", &AttachementBehavior::m_spread},
        {"m_fireRate", &AttachementBehavior::m_fireRate},
        {"m_range", &AttachementBehavior::m_range},
        {"m_muzzleVelocity", &AttachementBehavior::m_muzzleVelocity},
        {"m_recoil", &AttachementBehavior::m_recoil},
        {"m_visualRecoil", &AttachementBehavior::m_visualRecoil},
        {"m_aimSpeed", &AttachementBehavior::m_aimSpeed}};
    // Only keys that are present are stored, so a part with m_recoil alone yields one pair and
    // leaves the other members of AttachementBehavior at their defaults. A stated 0 is stored like
    // any other number.
    for (const auto& [key, field] : percentages)
        if (json.Has(key))
            part.percentages.emplace_back(field, json.Get<float>(key));
    return part;
}

} // namespace

GunDefinition GunDefinition::Read(std::string name, const JsonNode& file) {
    file.AllowOnly({"ItemType", "GenWeapon", "Weapon_Main_Type", "preset", "view", "attachments"});
    GunDefinition gun;
    gun.name = std::move(name);
    gun.kind = ReadKind(file["ItemType"]);
    gun.hold = ReadHold(file["GenWeapon"]);
    gun.family = ReadFamily(file["Weapon_Main_Type"]);
    // Held by a shared pointer to const, so copies of the definition and the firearms built from
    // it can use one preset that nobody changes through it.
    gun.preset = std::make_shared<Ferrox::FirearmData>(ReadPreset(file["preset"]));
    gun.view = ReadView(file["view"]);
    // Looked up with Find because a gun may have no attachments; the list then stays empty.
    if (const auto attachments = file.Find("attachments"))
        for (const JsonNode& item : attachments->Items())
            gun.attachments.push_back(ReadAttachment(item));
    return gun;
}

// The reference belongs to the current World's store and must not be kept beyond that World.
const GunDefinition& GunDefinition::Get(std::string_view name) {
    auto& guns = World::Current().Slot<Armoury>().guns;
    if (const auto known = guns.find(name); known != guns.end())
        return known->second;
    const JsonNode file = Assets::LoadJson(fmt::format("{}/{}.json", Folder, name));
    // Read finishes before anything is inserted. If it throws, no half-read gun stays behind, and
    // the next call loads the file again.
    return guns.emplace(name, Read(std::string(name), file)).first->second;
}

// Lists the files without parsing them, so a name here does not mean that its file is valid.
// "data/weapons/Example.json" gives "Example", the form that Get expects.
std::vector<std::string> GunDefinition::Names() {
    std::vector<std::string> names;
    for (const std::string& path : Assets::List(Folder, ".json"))
        names.push_back(std::filesystem::path(path).stem());
    return names;
}

Ferrox::AmmoKind AmmoKindNamed(const std::string& name) {
    // The index operator inserts an empty pointer for a new name. `kind` is a reference into the
    // map, so the assignment below fills that entry, and later calls find it.
    Ferrox::AmmoKind& kind = World::Current().Slot<Armoury>().ammoKinds[name];
    if (!kind)
        kind = std::make_shared<Ferrox::AmmoProfileData>(Ferrox::AmmoProfileData{name});
    return kind;
}

} // namespace gloomers
