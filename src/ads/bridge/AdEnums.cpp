/*
 * Turns the ad enums into their names and back, through tables in which a name's position is the
 * enum's value. Adding or moving an enum value therefore means changing its table in the same way.
 */
#include "ads/bridge/AdEnums.h"

#include <algorithm>

namespace gloomers::KEVO {
namespace {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// Must follow the order of AD_TYPE. The size comes from AdTypes, so a format added there without a
// name here would compile and get an empty name.
constexpr Names<AdTypes.size()> TypeNames{"Aoa",    "Banner", "Inter",    "Reward",
                                          "Native", "MRecs",  "Collapse", "NativeOverlay"};
constexpr Names<6> NetworkNames{"Base", "Max", "Admob", "IronSource", "Yandex", "Pangle"};
constexpr Names<7> StateNames{"None", "PreOpen", "Open", "Click", "Watched", "Closed", "Interupt"};
constexpr Names<AdUnitEventCount> EventNames{"OnLoaded", "OnLoadFailed", "OnShowed", "OnShowFailed", "OnClick",
                                             "OnClosed", "OnImpression", "OnPaid",   "OnRewarded",   "OnPreOpen"};
// `Custom` is -1 and has no place in a table indexed from 0, so ParseBannerPosition handles it by
// itself.
constexpr Names<9> PositionNames{"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                 "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};

// The match is exact, including case. "Inter" is found at position 2, which becomes
// AD_TYPE::Inter, while "inter" gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> Parse(const Names<N>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

} // namespace

// A value outside the table makes `at` throw std::out_of_range, here and in the other overloads.
std::string_view NameOf(AD_TYPE value) {
    return TypeNames.at(static_cast<std::size_t>(value));
}

std::string_view NameOf(AD_NETWORK value) {
    return NetworkNames.at(static_cast<std::size_t>(value));
}

std::string_view NameOf(AdUnitState value) {
    return StateNames.at(static_cast<std::size_t>(value));
}

std::string_view NameOf(AdUnitEvent value) {
    return EventNames.at(static_cast<std::size_t>(value));
}

std::optional<AD_TYPE> ParseAdType(std::string_view name) {
    return Parse<AD_TYPE>(TypeNames, name);
}

std::optional<AD_NETWORK> ParseAdNetwork(std::string_view name) {
    return Parse<AD_NETWORK>(NetworkNames, name);
}

std::optional<BannerPosition> ParseBannerPosition(std::string_view name) {
    return name == "Custom" ? BannerPosition::Custom : Parse<BannerPosition>(PositionNames, name);
}

} // namespace gloomers::KEVO
