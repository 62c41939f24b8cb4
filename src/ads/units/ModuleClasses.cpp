/*
 * Finds an ad module class by name at run time and offers a function that adds it to a scene
 * object. ModuleClassName composes the name from format and network, and FindModuleClass looks it
 * up in a table built from a list of types.
 */
#include "ads/units/ModuleClasses.h"

#include "ads/bridge/CONSTANT.h"
#include "ads/units/admob/AdUnitModuleNativeOverlay_Admob.h"
#include "ads/units/admob/AdUnitModuleNative_Admob.h"
#include "ads/units/admob/AdmobFullScreenUnits.h"
#include "ads/units/admob/AdmobViewUnits.h"
#include "ads/units/max/MaxFullScreenUnits.h"
#include "ads/units/max/MaxViewUnits.h"
#include "ads/units/pangle/PangleUnits.h"
#include "ads/units/test/TestFullScreenUnits.h"
#include "ads/units/test/TestViewUnits.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cctype>

namespace gloomers::KEVO {
namespace {

// Expands to one entry per type, in list order. The lambda captures nothing, so it converts to the
// plain function pointer that ModuleClass holds.
template <class... Modules>
std::array<ModuleClass, sizeof...(Modules)> ClassesOf() {
    return {ModuleClass{TypeName<Modules>(),
                        [](SceneObject& object) -> AdUnitModule& { return object.AddComponent<Modules>(); }}...};
}

} // namespace

std::string ModuleClassName(AD_TYPE format, AD_NETWORK network) {
    return fmt::format(CONSTANT::AdUnitClassName, format, network);
}

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. A new module class can be found only once it is added to this list.
const ModuleClass* FindModuleClass(std::string_view name) {
    // clang-format off
    static const auto classes = ClassesOf<
        AdUnitModuleAoa_Admob, AdUnitModuleAoa_Max, AdUnitModuleAoa_Pangle, AdUnitModuleAoa_Base,
        AdUnitModuleBanner_Admob, AdUnitModuleBanner_Max, AdUnitModuleBanner_Base,
        AdUnitModuleInter_Admob, AdUnitModuleInter_Max, AdUnitModuleInter_Base,
        AdUnitModuleReward_Admob, AdUnitmoduleReward_Max, AdUnitmoduleReward_Base,
        AdUnitModuleNative_Admob, AdUnitModuleNative_Pangle, AdUnitModuleNative_Base,
        AdUnitModuleMrecs_Admob, AdUnitModuleMrecs_Max, AdUnitModuleMrecs_Base,
        AdUnitModuleCollapse_Admob, AdUnitModuleCollapse_Base,
        AdUnitModuleNativeOverlay_Admob, AdUnitModuleNativeOverlay_Base>();
    // clang-format on
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Case is ignored because the class names themselves mix "Module" and "module", as in
    // AdUnitmoduleReward_Max. Names of different length never match, so a prefix is not enough.
    for (const ModuleClass& candidate : classes)
        if (std::ranges::equal(candidate.name, name, sameLetter))
            return &candidate;
    return nullptr;
}

} // namespace gloomers::KEVO
