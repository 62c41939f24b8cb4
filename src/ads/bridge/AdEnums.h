#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

// The names of these values build class names, object names and analytics events: they must not be respelled.
namespace gloomers::KEVO {

enum class AD_TYPE { Aoa, Banner, Inter, Reward, Native, MRecs, Collapse, NativeOverlay };

/// `Base` is the built-in test network, which also serves `IronSource` and `Yandex`.
enum class AD_NETWORK { Base, Max, Admob, IronSource, Yandex, Pangle };

/// What a show callback hears. `None` ends a request without an ad; `Interupt` is an ad that failed to show.
enum class AdUnitState { None, PreOpen, Open, Click, Watched, Closed, Interupt };

/// The key of the per-format event table.
enum class AdUnitEvent {
    OnLoaded,
    OnLoadFailed,
    OnShowed,
    OnShowFailed,
    OnClick,
    OnClosed,
    OnImpression,
    OnPaid,
    OnRewarded,
    OnPreOpen
};

/// The anchor of a banner or rectangle. `Custom` takes each unit's configured point.
enum class BannerPosition {
    Custom = -1,
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

inline constexpr std::array AdTypes{AD_TYPE::Aoa,    AD_TYPE::Banner, AD_TYPE::Inter,    AD_TYPE::Reward,
                                    AD_TYPE::Native, AD_TYPE::MRecs,  AD_TYPE::Collapse, AD_TYPE::NativeOverlay};
inline constexpr std::size_t AdUnitEventCount = 10;

std::string_view NameOf(AD_TYPE value);
std::string_view NameOf(AD_NETWORK value);
std::string_view NameOf(AdUnitState value);
std::string_view NameOf(AdUnitEvent value);

std::optional<AD_TYPE> ParseAdType(std::string_view name);
std::optional<AD_NETWORK> ParseAdNetwork(std::string_view name);
std::optional<BannerPosition> ParseBannerPosition(std::string_view name);

template <class T>
concept NamedAdEnum = std::is_same_v<T, AD_TYPE> || std::is_same_v<T, AD_NETWORK> || std::is_same_v<T, AdUnitState> ||
                      std::is_same_v<T, AdUnitEvent>;

} // namespace gloomers::KEVO

template <gloomers::KEVO::NamedAdEnum T>
struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    auto format(T value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(NameOf(value), context);
    }
};
