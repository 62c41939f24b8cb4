#pragma once

#include "content/effects/Effects.h"
#include "shooter/weapons/FirearmData.h"
#include "shooter/weapons/ItemType.h"
#include "shooter/weapons/attachments/AttachmentSlots.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {
class JsonNode;
} // namespace gloomers

namespace gloomers::Ferrox {
class AttachementBehavior;
}

namespace gloomers {

struct AttachmentDefinition {
    std::string name;
    Ferrox::AttachmentSlots::Slot slot = nullptr;
    std::string model;
    /// The gun's joint that it sits on, at `offset`; empty for the gun's origin.
    std::string joint;
    Vec3 offset{0};
    std::vector<std::pair<float Ferrox::AttachementBehavior::*, float>> percentages;
    Ferrox::SharedAudioProfile fireSFX; ///< Of a muzzle.
    int capacity = 30;                  ///< Of a magazine.
};

/// How a gun sits in front of the camera.
struct GunView {
    /// Of the grip when it is held at the hip, in metres from the eye.
    Vec3 position{0.19f, -0.21f, 0.36f};
    Vec3 rotation{0};
    /// Of the left hand, which otherwise holds the gun from below.
    Vec3 supportRotation{0};
    /// From the eye to the model's joint "Sight" while it is aimed.
    float eyeRelief = 0.24f;
    float aimFieldOfView = 50;
    float aimSpeed = 5;
    Effects::MuzzleFlash muzzleFlash = Effects::MuzzleFlash::Rifle;
    float flashScale = 1;
    std::string animations = "animations/held/Gun";
};

/// One file of data/weapons, as docs/content.md describes it.
struct GunDefinition {
    static constexpr std::string_view Folder = "data/weapons";

    std::string name; ///< Of the file, the model, the template and the pickup.
    ItemType kind = ItemType::Hand;
    WeaponGen hold = WeaponGen::Hand;
    WeaponMainType family = WeaponMainType::Pistol;
    std::shared_ptr<const Ferrox::FirearmData> preset;
    GunView view;
    /// All of them are fitted from the start.
    std::vector<AttachmentDefinition> attachments;

    /// Throws an AssetError that names the file and the field. The weapon templates must be registered.
    static GunDefinition Read(std::string name, const JsonNode& file);
    /// Read once for each World.
    static const GunDefinition& Get(std::string_view name);
    /// Those of all files.
    static std::vector<std::string> Names();
};

/// The World's one kind of ammunition of that name.
Ferrox::AmmoKind AmmoKindNamed(const std::string& name);

} // namespace gloomers
