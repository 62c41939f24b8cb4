// The fifteen settings by name: reading and writing the file, and finding a setter.

#include "shooter/settings/DefaultSettingsPreset.h"
#include "shooter/settings/SaveSystem.h"

#include <nlohmann/json.hpp>

namespace gloomers::Ferrox {
namespace {

using Data = DefaultSettingsPresetData;
using Preset = DefaultSettingsPreset;

// One row of the table: the name in the file, the field that holds the value, and the setter that
// applies it. Value is int or float, and the generic lambdas below are compiled once for each.
template <class Value>
struct Setting {
    std::string_view member;
    Value Data::*field;
    std::string_view setterName;
    void (Preset::*set)(Value);

    // The returned function refers to `preset` and does not own it, so it must not outlive the
    // preset.
    Preset::Setter BindTo(Preset& preset) const {
        return [&preset, setter = set](SettingValue value) {
            // The kind must match exactly, as get_if converts nothing: an int 60 offered to
            // `frameLimit` gives null, so the setter isn't called and the result is false.
            const Value* given = std::get_if<Value>(&value);
            if (given)
                (preset.*setter)(*given);
            return given != nullptr;
        };
    }
};

// Deduces Value from the field and the setter together, so a row that pairs an int field with a
// float setter does not compile.
template <class Value>
Setting(std::string_view, Value Data::*, std::string_view, void (Preset::*)(Value)) -> Setting<Value>;

/// In the order of SettingTarget.
constexpr std::variant<Setting<int>, Setting<float>> Settings[] = {
    Setting{"displayMode", &Data::displayMode, "SetDisplayMode", &Preset::SetDisplayMode},
    Setting{"displayResolution", &Data::displayResolution, "SetDisplayResolution", &Preset::SetDisplayResolution},
    Setting{"frameLimit", &Data::frameLimit, "SetFrameLimit", &Preset::SetFrameLimit},
    Setting{"verticalSync", &Data::verticalSync, "SetVerticalSync", &Preset::SetVerticalSync},
    Setting{"renderScale", &Data::renderScale, "SetRenderScale", &Preset::SetRenderScale},
    Setting{"msaa", &Data::msaa, "SetMSAA", &Preset::SetMSAA},
    Setting{"textureQuality", &Data::textureQuality, "SetTextureQuality", &Preset::SetTextureQuality},
    Setting{"textureFiltering", &Data::textureFiltering, "SetTextureFiltering", &Preset::SetTextureFiltering},
    Setting{"shadowResolution", &Data::shadowResolution, "SetShadowResolution", &Preset::SetShadowResolution},
    Setting{"shadowDistance", &Data::shadowDistance, "SetShadowDistance", &Preset::SetShadowDistance},
    Setting{"shadowCascade", &Data::shadowCascade, "SetShadowCascade", &Preset::SetShadowCascade},
    Setting{"softShadows", &Data::softShadows, "SetSoftShadow", &Preset::SetSoftShadow},
    Setting{"hdr", &Data::hdr, "SetHDR", &Preset::SetHDR},
    Setting{"colorGrading", &Data::colorGrading, "SetGradingMode", &Preset::SetGradingMode},
    Setting{"postProcessing", &Data::postProcessing, "SetPostProcssing", &Preset::SetPostProcssing},
};

// Calls the visitor on the rows from top to bottom. It must accept both kinds of Setting.
template <class Visitor>
void ForEachSetting(Visitor visit) {
    for (const auto& setting : Settings)
        std::visit(visit, setting);
}

} // namespace

// The enumerator is the row's index, so a new setting needs its enumerator and its row at the same
// place. RenderScale is 4 and reaches the fifth row, which gives a float.
SettingValue Data::Get(SettingTarget target) const {
    return std::visit([this](const auto& setting) { return SettingValue(this->*setting.field); },
                      Settings[static_cast<int>(target)]);
}

std::string Data::ToJson() const {
    constexpr int indent = 4;
    // The ordered kind keeps the members in table order; the plain json type would sort them by
    // name.
    nlohmann::ordered_json json;
    ForEachSetting([&](const auto& setting) { json[setting.member] = this->*setting.field; });
    return json.dump(indent);
}

Data Data::FromJson(const JsonNode& json) {
    // Starts from the member initialisers, which is where the defaults for absent members come
    // from.
    Data data;
    ForEachSetting([&](const auto& setting) { json.Read(setting.member, data.*setting.field); });
    return data;
}

std::string_view Preset::SetterName(SettingTarget target) {
    return std::visit([](const auto& setting) { return setting.setterName; }, Settings[static_cast<int>(target)]);
}

void Preset::Save() {
    SaveSystem::Save(data, SaveSystem::SettingsFile);
}

void Preset::Load() {
    // The whole record is replaced before any setter runs. With no file, or one that was rejected,
    // the defaults are applied instead.
    data = SaveSystem::Load<Data>(SaveSystem::SettingsFile).value_or(Data{});
    // Each setter gets a copy of the field it then writes back. A resolution index the screen
    // lacks is refused by its setter, so the loaded number stays in `data` and is saved again.
    ForEachSetting([this](const auto& setting) { (this->*setting.set)(data.*setting.field); });
}

// Stays empty, and so tests false, if no row has the name. Names are compared exactly, including
// case.
Preset::Setter Preset::FindSetter(std::string_view functionName) {
    Setter found;
    ForEachSetting([&](const auto& setting) {
        if (setting.setterName == functionName)
            found = setting.BindTo(*this);
    });
    return found;
}

} // namespace gloomers::Ferrox
