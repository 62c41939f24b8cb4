#include "content/ads/AdsContent.h"
#include "content/effects/Effects.h"
#include "content/match/Fittings.h"
#include "content/match/MatchTemplates.h"
#include "content/weapons/Weapons.h"
#include "engine/render/Model.h"
#include "engine/scene/Pool.h"
#include "match/actors/BuffItemController.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float TouchRadius = 0.9f;
/// Every gun is shown about this long, so that a pistol reads from as far as a bazooka.
constexpr float ShownGunLength = 1.7f;

constexpr Color GunGlow = Color::Hex(0xffcd2e);
constexpr Color HeavyGunGlow = Color::Hex(0xff5a3c);
constexpr Color AmmoGlow = Color::Hex(0x6fe84f);
constexpr Color ShieldGlow = Color::Hex(0x45b8ff);
constexpr Color JetPackGlow = Color::Hex(0xd07bff);

void MakePickup(SceneObject& root, const std::string& tag, int layer, Color glow) {
    Fittings::AddSensor(root, TouchRadius);
    root.SetTag(tag);
    root.SetLayer(layer);
    Effects::AddPickupGlow(root.CreateChild("Floor", Axis::Down * PickupHeight), glow);
}

SceneObject& AddAdsIcon(SceneObject& root) {
    SceneObject& icon = Fittings::HiddenChild(root, "AdsIcons", {0, 1.1f, 0});
    AddAdIcon(icon, Vec3(0));
    return icon;
}

void AddGunModel(SceneObject& root) {
    const std::string path = "models/guns/" + root.Name();
    const Bounds bounds = Model::Load(path)->RestBounds();
    const Vec3 size = bounds.max - bounds.min;
    const float scale = ShownGunLength / std::max(size.z, 1.5f * size.y);
    SceneObject& spinner = Fittings::AddSpinningModel(root, path, Vec3(0), scale);
    spinner.GetTransform().GetChild(0).SetLocalPosition(-bounds.Center());
}

void BuildGunPickup(SceneObject& root) {
    auto& gun = AddWeaponPickup(root, root.Name());
    const bool heavy = Catalogues::Get().FindGun(gun.weaponId)->GunMainType == GunType::Heavy;
    MakePickup(root, heavy ? ConstantString::HEAVYWEAPON_TAG : ConstantString::WEAPON_TAG, GameLayers::Weapon,
               heavy ? HeavyGunGlow : GunGlow);
    AddGunModel(root);
    // A heavy gun that the player does not own costs an ad, and keeps its spot until it is taken. In a match without
    // an end in time such guns would come to fill every spot, and leave nothing to shoot with for free.
    const GameMod mode = DataManager::Instance()->playerData.PlayerModSelected;
    gun.NoAds = !heavy || mode == GameMod::Survival || mode == GameMod::InfinityMaze;
    gun.AdsIcon = AddAdsIcon(root);
}

Template Buff(const std::string& name, ItemType type, Color glow) {
    return {name, [type, glow](SceneObject& root) {
                MakePickup(root, ConstantString::BUFFITEM_TAG, GameLayers::Item, glow);
                Fittings::AddSpinningModel(root, "models/pickups/" + root.Name(), Vec3(0), 1.2f);
                root.AddComponent<BuffItemController>().Type = type;
                AddAdsIcon(root).SetActive(type == ItemType::Armor);
            }};
}

} // namespace

Template GunPickup(std::string name) {
    return {std::move(name), BuildGunPickup};
}

void StockPickups(Pool& pool) {
    for (const std::string& name : ConstantString::NAMEGUNS)
        pool.Add(GunPickup(name));
    pool.Add(Buff("Bullet", ItemType::Bullet, AmmoGlow));
    pool.Add(Buff("Shield", ItemType::Armor, ShieldGlow));
    pool.Add(Buff(ConstantString::JETPACK, ItemType::JetPack, JetPackGlow));
}

} // namespace gloomers
