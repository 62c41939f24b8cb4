/*
 * Fills a FirearmData from JSON with a table that pairs each accepted key with a pointer to the
 * member it sets. ReadPreset starts from CommonPreset, finds each key of the file in Fields and
 * lets std::visit choose the ReadInto overload for the member's type. The checks on the whole
 * preset come last. ReadSound uses the same audio overload for sounds outside a preset.
 */
#include "content/weapons/PresetReader.h"

#include "content/weapons/GunDefinition.h"
#include "engine/core/JsonNode.h"
#include "shooter/audio/AudioProfile.h"

#include <algorithm>
#include <variant>

namespace gloomers {
namespace {

using Ferrox::FirearmData;
using Ferrox::Weapon;

// A variant with one kind of member pointer for each type. A member of a new type needs its type
// in Field and, unless JsonNode::As can read it, an overload of ReadInto.
template <class... Types>
using FieldOf = std::variant<Types FirearmData::*...>;
using Field = FieldOf<bool, int, float, Vec3, std::string, Template, Ferrox::AmmoKind, Ferrox::SharedAudioProfile,
                      std::optional<Ferrox::SprayPattern>, Weapon::FireMode, Weapon::FireRateUnit,
                      Weapon::RechargingType, Weapon::ReloadType, Ferrox::Vector3Direction>;

// A member that is not listed cannot be set from a file, as ReadPreset refuses unknown keys.
const std::pair<std::string_view, Field> Fields[] = {
    {"Name", &FirearmData::Name},
    {"replacement", &FirearmData::replacement},
    {"canves", &FirearmData::canves},
    {"crosshair", &FirearmData::crosshair},
    {"projectile", &FirearmData::projectile},
    {"casing", &FirearmData::casing},
    {"Use_Fire", &FirearmData::Use_Fire},
    {"fireMode", &FirearmData::fireMode},
    {"fireRate", &FirearmData::fireRate},
    {"fireRateUnit", &FirearmData::fireRateUnit},
    {"muzzleVelocity", &FirearmData::muzzleVelocity},
    {"impactForce", &FirearmData::impactForce},
    {"damage", &FirearmData::damage},
    {"range", &FirearmData::range},
    {"shotCount", &FirearmData::shotCount},
    {"shotDelay", &FirearmData::shotDelay},
    {"alwaysApplyFire", &FirearmData::alwaysApplyFire},
    {"sprayPattern", &FirearmData::sprayPattern},
    {"aimSprayPattern", &FirearmData::aimSprayPattern},
    {"fireTransition", &FirearmData::fireTransition},
    {"lowerdDelay", &FirearmData::lowerdDelay},
    {"afterShotReliefTime", &FirearmData::afterShotReliefTime},
    {"rechargingType", &FirearmData::rechargingType},
    {"rechargingStateName", &FirearmData::rechargingStateName},
    {"allowFireWhileRecharging", &FirearmData::allowFireWhileRecharging},
    {"casingDirection", &FirearmData::casingDirection},
    {"ejectionVelocity", &FirearmData::ejectionVelocity},
    {"casingRotationFactor", &FirearmData::casingRotationFactor},
    {"ammoType", &FirearmData::ammoType},
    {"magazineCapacity", &FirearmData::magazineCapacity},
    {"reserve", &FirearmData::reserve},
    {"reloadMethod", &FirearmData::reloadMethod},
    {"Use_Recoil", &FirearmData::Use_Recoil},
    {"recoilPositionRoughness", &FirearmData::recoilPositionRoughness},
    {"recoilRotationRoughness", &FirearmData::recoilRotationRoughness},
    {"horizontalRecoil", &FirearmData::horizontalRecoil},
    {"verticalRecoil", &FirearmData::verticalRecoil},
    {"cameraRecoil", &FirearmData::cameraRecoil},
    {"staticRecoilRotation", &FirearmData::staticRecoilRotation},
    {"RecoilRotation", &FirearmData::RecoilRotation},
    {"RecoilRotation_Aim", &FirearmData::RecoilRotation_Aim},
    {"RecoilKickBack", &FirearmData::RecoilKickBack},
    {"RecoilKickBack_Aim", &FirearmData::RecoilKickBack_Aim},
    {"cameraShake", &FirearmData::cameraShake},
    {"cameraShakeFadeOutTime", &FirearmData::cameraShakeFadeOutTime},
    {"gamepadVibrationAmountRight", &FirearmData::gamepadVibrationAmountRight},
    {"gamepadVibrationAmountLeft", &FirearmData::gamepadVibrationAmountLeft},
    {"gamepadVibrationDuration", &FirearmData::gamepadVibrationDuration},
    {"Use_Audio", &FirearmData::Use_Audio},
    {"fire", &FirearmData::fire},
    {"fireTail", &FirearmData::fireTail},
    {"reloadAudio", &FirearmData::reloadAudio},
    {"reloadEmptyAudio", &FirearmData::reloadEmptyAudio},
};

// Serves the types without an overload of their own: bool, int, float, Vec3 and std::string. For
// the other types the plain functions below win, since an exact match that is no template is
// preferred.
template <class T>
void ReadInto(const JsonNode& json, T& field) {
    field = json.As<T>();
}

// The template must be registered before the preset is read. Failing here ties the error to the
// member that holds the name.
void ReadInto(const JsonNode& json, Template& field) {
    field = Templates::Find(json.As<std::string>());
    if (!field)
        json.Fail("there is no such template");
}

// Fetches the World's shared kind and does not create one for this preset, so guns with the same
// ammoType refer to the same object.
void ReadInto(const JsonNode& json, Ferrox::AmmoKind& field) {
    field = AmmoKindNamed(json.As<std::string>());
}

void ReadInto(const JsonNode& json, Ferrox::SharedAudioProfile& field) {
    json.AllowOnly({"clip", "volume", "pitch", "dymaicPitch", "pitchFactor"});
    // The clip is required. The profile must exist before the next lines, which write through it
    // and leave its values alone where a key is absent.
    field = Ferrox::AudioProfile::Flat(json.Get<std::string>("clip"));
    json.Read("volume", field->volume);
    json.Read("pitch", field->pitch);
    json.Read("dymaicPitch", field->dymaicPitch);
    json.Read("pitchFactor", field->pitchFactor);
}

void ReadInto(const JsonNode& json, std::optional<Ferrox::SprayPattern>& field) {
    json.AllowOnly({"amount"});
    // Emplacing makes the optional hold a pattern. Without the key in the file this function is
    // not called, and the optional stays as the preset had it.
    field.emplace().amount = json.Get<float>("amount");
}

// This and the enum readers below match the enumerators' exact spelling, so renaming a string here
// means changing the weapon files too.
void ReadInto(const JsonNode& json, Weapon::FireMode& field) {
    using enum Weapon::FireMode;
    field = json.OneOf<Weapon::FireMode>({{"Auto", Auto}, {"SemiAuto", SemiAuto}, {"Selective", Selective}});
}

void ReadInto(const JsonNode& json, Weapon::FireRateUnit& field) {
    using enum Weapon::FireRateUnit;
    field = json.OneOf<Weapon::FireRateUnit>({{"RoundPerMinute", RoundPerMinute}, {"RoundPerSecond", RoundPerSecond}});
}

void ReadInto(const JsonNode& json, Weapon::RechargingType& field) {
    using enum Weapon::RechargingType;
    field = json.OneOf<Weapon::RechargingType>({{"GasPowerd", GasPowerd}, {"Manual", Manual}});
}

void ReadInto(const JsonNode& json, Weapon::ReloadType& field) {
    using enum Weapon::ReloadType;
    field = json.OneOf<Weapon::ReloadType>({{"Default", Default}, {"Scripted", Scripted}});
}

void ReadInto(const JsonNode& json, Ferrox::Vector3Direction& field) {
    using enum Ferrox::Vector3Direction;
    field = json.OneOf<Ferrox::Vector3Direction>(
        {{"forward", forward}, {"back", back}, {"right", right}, {"left", left}, {"up", up}, {"down", down}});
}

// These are starting values: the file's members are applied afterwards and may replace any that
// Fields lists. The three templates are fetched even if the file names others, so they must be
// registered first.
FirearmData CommonPreset() {
    FirearmData preset;
    preset.Use_Fire = preset.Use_Recoil = preset.Use_Audio = true;
    preset.canves = Templates::Get("Weapons/Hud");
    preset.crosshair = Templates::Get("Weapons/Crosshair");
    preset.projectile = Templates::Get("Weapons/Bolt");
    preset.fireTransition = 0.01f;
    preset.ejectionVelocity = 3;
    return preset;
}

} // namespace

FirearmData ReadPreset(const JsonNode& json) {
    FirearmData preset = CommonPreset();
    for (const auto& member : json.Members()) {
        // Searches by the first half of each pair. Fields is an array, so the result is a plain
        // pointer, equal to the array's end when the key is unknown.
        const auto* known = std::ranges::find(Fields, member.first, &std::pair<std::string_view, Field>::first);
        if (known == std::end(Fields))
            member.second.Fail("unknown member");
        // The lambda is compiled for each alternative of Field, and `preset.*field` has the
        // member's own type. For "ammoType" that is an AmmoKind, so the value goes to the overload
        // that calls AmmoKindNamed.
        std::visit([&](auto field) { ReadInto(member.second, preset.*field); }, known->second);
    }

    // Tests the numbers in the file, not those in the preset. An absent key counts as 1 and
    // passes, so the default of FirearmData is not examined; 0.5 passes, while 0 and -1 fail.
    for (const std::string_view divisor : {"fireRate", "muzzleVelocity", "range", "shotCount", "magazineCapacity"})
        if (json.Get(divisor, 1.0f) <= 0)
            json[divisor].Fail("expected a number above 0");
    // CommonPreset sets neither of these, so a file that omits them is refused here.
    if (preset.Name.empty() || !preset.ammoType)
        json.Fail("expected a Name and an ammoType");
    return preset;
}

// Without the key the result is a default SharedAudioProfile and no error, which suits sounds that
// are optional, such as an attachment's fireSFX.
Ferrox::SharedAudioProfile ReadSound(const JsonNode& parent, std::string_view key) {
    Ferrox::SharedAudioProfile sound;
    if (const auto member = parent.Find(key))
        ReadInto(*member, sound);
    return sound;
}

} // namespace gloomers
