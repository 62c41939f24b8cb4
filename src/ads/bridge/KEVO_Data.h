#pragma once

#include "ads/bridge/AdEnums.h"
#include "engine/core/Math.h"
#include "services/RemoteConfig.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gloomers {
class JsonNode;
}

namespace gloomers::KEVO {

struct AdUnitData {
    AD_NETWORK network = AD_NETWORK::Base;
    std::string UnitId;
    std::string Prefab = {}; ///< The path of a template that replaces a native unit's usual view.
    Vec2 Size = {};          ///< An adaptive MAX banner divides the screen's width by x.
    Vec2 Position = {};      ///< A rectangle's centre at `Custom`, in percent of the screen from its top left.
};

/// Remote keys and their texts, in the order in which they were first set.
class DictRemoteData {
public:
    const std::string* Find(std::string_view key) const;
    void Set(const std::string& key, std::string value);
    const services::RemoteValues& Entries() const { return entries; }

private:
    services::RemoteValues entries;
};

/// The advertising configuration. The library changes it in memory only.
struct KEVO_Data {
    /// The World's configuration: the one given to World::Provide, or else assets/data/KEVO_Data.json.
    static KEVO_Data& Current();
    /// Throws an AssetError that names the field at fault.
    static KEVO_Data Read(const JsonNode& root);

    /// In the configuration's order: a unit's position here is its `ID` everywhere.
    const std::vector<AdUnitData>& Units(AD_TYPE adType) const;
    std::vector<std::string> getAdUnitIds(AD_TYPE adType, std::optional<AD_NETWORK> adNetWork = std::nullopt) const;
    AD_NETWORK getAdNetOfID(AD_TYPE adType, int ID) const;
    /// Of the first unit with that id; `Base` when there is none.
    AD_NETWORK getAdNetOfID(AD_TYPE adType, const std::string& ID) const;
    bool KeepsTrying(AD_TYPE adType) const;

    std::string AppFlyer_DevKey;
    std::string Facebook_AppID;
    std::string AppLovin_SDK_Key;
    std::string Pangle_App_ID;
    /// Allows the hidden gestures that open the debugging screens.
    bool IsMediationDebugger = false;
    /// Whose debugging screen the narrow gesture opens.
    AD_NETWORK MEDIATION_NETWORK = AD_NETWORK::Base;
    /// A test build: every request but a rewarded one is answered without an ad.
    bool CHEAT_BUILD = false;

    std::map<AD_TYPE, std::vector<AdUnitData>> adUnits = ForEachFormat(std::vector<AdUnitData>{});
    std::map<AD_TYPE, bool> KeepTryReload = ForEachFormat(true);
    KEVO::BannerPosition BannerPosition = KEVO::BannerPosition::CenterLeft;
    KEVO::BannerPosition MrecsPosition = KEVO::BannerPosition::Centered;
    KEVO::BannerPosition CollapsePosition = KEVO::BannerPosition::Centered;
    bool BannerDefaultShow = false;
    bool MrecsDefaultShow = false;
    bool IsAdptiveBanner = false;

    /// The values in force: the defaults, overlaid by the cached and then the fetched ones.
    DictRemoteData FirebaseRemoteDatas;
    /// The defaults alone, for when a value in force is of the wrong form.
    DictRemoteData remoteDefaults;

private:
    template <class T>
    static std::map<AD_TYPE, T> ForEachFormat(const T& value) {
        std::map<AD_TYPE, T> byFormat;
        for (const AD_TYPE format : AdTypes)
            byFormat[format] = value;
        return byFormat;
    }
};

} // namespace gloomers::KEVO
