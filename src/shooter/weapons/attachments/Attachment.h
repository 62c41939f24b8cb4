#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shooter/audio/Audio.h"

#include <string>
#include <vector>

namespace gloomers {
class ParticleSystem;
} // namespace gloomers

namespace gloomers::Ferrox {

class Firearm;
class FirearmAttachmentsManager;

// An attachment's kind is told by which of these four share its object.

struct SightPreset {
    float fieldOfView = 50;
    float weaponFieldOfView = 40;
    float aimDownSightSpeed = 5;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 leanOffset{0};
};

class AttachmentSight : public Component {
public:
    std::vector<SightPreset> presets;
    /// One past the last preset wraps to the first.
    int index = 0;

    const SightPreset& usedPreset() const { return presets.at(index); }
};

class AttachmentMagazine : public Component {
public:
    int capacity = 30;
};

class AttachmentMuzzle : public Component {
public:
    /// Without one the gun is silent.
    SharedAudioProfile fireSFX;
    std::vector<Ref<ParticleSystem>> muzzleEffects;
};

class AttachmentStock : public Component {};

/// While the gun's manager has its name in the slot of its kind, it shows its children and takes effect.
class Attachment : public Component {
public:
    std::string Name;

    bool IsUsed() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void TakeEffect(Firearm& firearm) const;

    Ref<FirearmAttachmentsManager> firearmAttachmentsManager;
    Ref<Firearm> target;
    Ref<AttachmentSight> sight;
    Ref<AttachmentMagazine> magazine;
    Ref<AttachmentStock> stock;
    Ref<AttachmentMuzzle> muzzle;
};

/// What the attachment on its object does to the gun's numbers, in percent.
class AttachementBehavior : public Component {
public:
    float m_damage = 100;
    float m_spread = 100;
    float m_fireRate = 100;
    float m_range = 100;
    float m_muzzleVelocity = 100;
    float m_recoil = 100;
    float m_visualRecoil = 100;
    float m_aimSpeed = 100;

    bool IsUsed() const { return attachment && attachment->IsUsed(); }

    // The percentages as factors.
    float Damage() const { return m_damage / 100; }
    float Spread() const { return m_spread / 100; }
    float FireRate() const { return m_fireRate / 100; }
    float Range() const { return m_range / 100; }
    float MuzzleVelocity() const { return m_muzzleVelocity / 100; }
    float Recoil() const { return m_recoil / 100; }
    float VisualRecoil() const { return m_visualRecoil / 100; }
    float AimSpeed() const { return m_aimSpeed / 100; }

    void OnCreate() override;

private:
    Ref<Attachment> attachment;
};

} // namespace gloomers::Ferrox
