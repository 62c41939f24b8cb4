#pragma once

#include "ads/bridge/AdEnums.h"

#include <string>

namespace gloomers {
class AdUnitModule;
class SceneObject;
} // namespace gloomers

namespace gloomers::KEVO {

struct ModuleClass {
    std::string name; ///< "KEVO.AdUnitModuleInter_Max".
    AdUnitModule& (*addTo)(SceneObject& object);
};

std::string ModuleClassName(AD_TYPE format, AD_NETWORK network);
/// Ignores case. Null when the network has no module for the format.
const ModuleClass* FindModuleClass(std::string_view name);

} // namespace gloomers::KEVO
