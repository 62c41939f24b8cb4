#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gloomers::Ferrox {

struct SettingOption {
    std::string name = "Option";
    /// The setter of the preset that this option drives.
    std::string functionName = "Set";
};

struct SettingSection {
    std::string name;
    std::vector<SettingOption> options;

    /// Null when there is none.
    const SettingOption* GetOption(std::string_view optionName) const;
};

using SettingValue = std::variant<std::monostate, float, int, bool>;

/// Named options, and what they do. A SettingsManager calls the hooks.
class SettingsPreset {
public:
    /// Returns false, having done nothing, for a value of the wrong kind.
    using Setter = std::function<bool(SettingValue)>;

    virtual ~SettingsPreset() = default;

    std::vector<SettingSection> sections;

    /// Logs the message.
    static void print(std::string_view message);

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnApplicationQuit() {}
    virtual void Save() {}
    virtual void Load() {}
    /// Empty for an unknown name.
    virtual Setter FindSetter(std::string_view /*functionName*/) { return {}; }
};

} // namespace gloomers::Ferrox
