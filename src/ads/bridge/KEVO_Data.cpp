/*
 * Turns the JSON configuration into typed values and answers questions about ad units. Current
 * uses the World's configuration, or loads the file and hands the result to the World. Read starts
 * from an object that already holds its defaults and replaces what the JSON names, with enum names
 * going through Named. The lookups build on Units, which treats a format without an entry as an
 * empty list.
 */
#include "ads/bridge/KEVO_Data.h"

#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace gloomers::KEVO {
namespace {

template <class Enum>
using Parser = std::optional<Enum> (*)(std::string_view);

template <class Enum>
Enum Named(const JsonNode& where, const std::string& name, Parser<Enum> parse) {
    const std::optional<Enum> value = parse(name);
    // Fail has to leave by an exception, since the empty optional is dereferenced below. It is
    // called on the node at fault, so that the error can point there.
    if (!value)
        where.Fail("\"" + name + "\" is not a known name");
    return *value;
}

template <class Enum>
void ReadNamed(const JsonNode& node, std::string_view key, Enum& field, Parser<Enum> parse) {
    // A missing key leaves the field at the default it already holds.
    if (const std::optional<JsonNode> member = node.Find(key))
        field = Named(*member, member->As<std::string>(), parse);
}

// A missing key gives an empty list, so the loops over it do nothing and the section is optional.
std::vector<std::pair<std::string, JsonNode>> MembersOf(const JsonNode& root, std::string_view key) {
    const std::optional<JsonNode> node = root.Find(key);
    return node ? node->Members() : decltype(node->Members()){};
}

AdUnitData ReadUnit(const JsonNode& node) {
    node.AllowOnly({"network", "UnitId", "Prefab", "Size", "Position"});
    AdUnitData unit;
    // A unit that names no network stays on Base.
    ReadNamed(node, "network", unit.network, ParseAdNetwork);
    unit.UnitId = node.Get<std::string>("UnitId");
    node.Read("Prefab", unit.Prefab);
    node.Read("Size", unit.Size);
    node.Read("Position", unit.Position);
    return unit;
}

} // namespace

// The result points into the stored entries, so a later Set may change the text or make the
// pointer invalid.
const std::string* DictRemoteData::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &services::RemoteValues::value_type::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

// A known key is overwritten in place and keeps its position: setting a, b and then a again leaves
// the order a, b, with the last text for a.
void DictRemoteData::Set(const std::string& key, std::string value) {
    const auto entry = std::ranges::find(entries, key, &services::RemoteValues::value_type::first);
    if (entry == entries.end())
        entries.emplace_back(key, std::move(value));
    else
        entry->second = std::move(value);
}

KEVO_Data& KEVO_Data::Current() {
    World& world = World::Current();
    if (KEVO_Data* loaded = world.Find<KEVO_Data>())
        return *loaded;
    // Handing the object to the World lets later calls find it above, so the file is not read
    // again and changes made in memory last.
    return world.Provide(std::make_shared<KEVO_Data>(Read(Assets::LoadJson("data/KEVO_Data.json"))));
}

KEVO_Data KEVO_Data::Read(const JsonNode& root) {
    root.AllowOnly({"AppFlyer_DevKey", "Facebook_AppID", "AppLovin_SDK_Key", "Pangle_App_ID", "IsMediationDebugger",
                    "MEDIATION_NETWORK", "CHEAT_BUILD", "adUnits", "KeepTryReload", "BannerPosition", "MrecsPosition",
                    "CollapsePosition", "BannerDefaultShow", "MrecsDefaultShow", "IsAdptiveBanner",
                    "FirebaseRemoteDatas"});
    KEVO_Data data;
    root.Read("AppFlyer_DevKey", data.AppFlyer_DevKey);
    root.Read("Facebook_AppID", data.Facebook_AppID);
    root.Read("AppLovin_SDK_Key", data.AppLovin_SDK_Key);
    root.Read("Pangle_App_ID", data.Pangle_App_ID);
    root.Read("IsMediationDebugger", data.IsMediationDebugger);
    root.Read("CHEAT_BUILD", data.CHEAT_BUILD);
    root.Read("BannerDefaultShow", data.BannerDefaultShow);
    root.Read("MrecsDefaultShow", data.MrecsDefaultShow);
    root.Read("IsAdptiveBanner", data.IsAdptiveBanner);
    ReadNamed(root, "MEDIATION_NETWORK", data.MEDIATION_NETWORK, ParseAdNetwork);
    ReadNamed(root, "BannerPosition", data.BannerPosition, ParseBannerPosition);
    ReadNamed(root, "MrecsPosition", data.MrecsPosition, ParseBannerPosition);
    ReadNamed(root, "CollapsePosition", data.CollapsePosition, ParseBannerPosition);

    for (const auto& [format, units] : MembersOf(root, "adUnits")) {
        // Units are appended in the order of the JSON array, which fixes their IDs: the third
        // entry gets ID 2. Reordering the array therefore changes what callers' IDs mean.
        std::vector<AdUnitData>& list = data.adUnits[Named(units, format, ParseAdType)];
        std::ranges::transform(units.Items(), std::back_inserter(list), ReadUnit);
    }
    // Formats that are not named here keep the default, true.
    for (const auto& [format, keepTrying] : MembersOf(root, "KeepTryReload"))
        data.KeepTryReload[Named(keepTrying, format, ParseAdType)] = keepTrying.As<bool>();
    for (const auto& [key, value] : MembersOf(root, "FirebaseRemoteDatas"))
        data.remoteDefaults.Set(key, value.As<std::string>());
    // Copied once the defaults are complete. The two are separate from here on, so overlaying a
    // value in force leaves its default intact.
    data.FirebaseRemoteDatas = data.remoteDefaults;
    return data;
}

const std::vector<AdUnitData>& KEVO_Data::Units(AD_TYPE adType) const {
    // One static empty list lets the function return a reference for a format without an entry
    // too.
    static const std::vector<AdUnitData> none;
    const auto units = adUnits.find(adType);
    return units == adUnits.end() ? none : units->second;
}

// Positions in the result count the matching units only. With units on Admob, Max and Admob,
// asking for Max gives one id at position 0, although that unit's ID is 1. Without a network the
// positions equal the IDs.
std::vector<std::string> KEVO_Data::getAdUnitIds(AD_TYPE adType, std::optional<AD_NETWORK> adNetWork) const {
    std::vector<std::string> ids;
    for (const AdUnitData& unit : Units(adType))
        if (!adNetWork || unit.network == adNetWork)
            ids.push_back(unit.UnitId);
    return ids;
}

AD_NETWORK KEVO_Data::getAdNetOfID(AD_TYPE adType, int ID) const {
    // Base answers only for a format with no entry. Where there is an entry, an ID outside its
    // list, a negative one included, makes at() throw std::out_of_range; for an empty list that is
    // every ID.
    return adUnits.contains(adType) ? Units(adType).at(ID).network : AD_NETWORK::Base;
}

AD_NETWORK KEVO_Data::getAdNetOfID(AD_TYPE adType, const std::string& ID) const {
    const std::vector<AdUnitData>& units = Units(adType);
    const auto unit = std::ranges::find(units, ID, &AdUnitData::UnitId);
    return unit == units.end() ? AD_NETWORK::Base : unit->network;
}

// A format missing from the map counts as false, although the map starts with true for each format
// in AdTypes.
bool KEVO_Data::KeepsTrying(AD_TYPE adType) const {
    const auto keepTrying = KeepTryReload.find(adType);
    return keepTrying != KeepTryReload.end() && keepTrying->second;
}

} // namespace gloomers::KEVO
