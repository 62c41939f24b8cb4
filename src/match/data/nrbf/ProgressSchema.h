/*
 * Tables that pair the stored name of a member with a pointer to the C++ member holding its value,
 * so that one loop over `Fields` can handle a record of any described type. `Schema` is
 * specialised for each record, and `ProgressWriter` walks the same table for the names, the type
 * tags and the values. The order of the entries is therefore the order in the stream, and moving
 * one changes the stored layout.
 */
#pragma once

#include "match/data/PlayerModel.h"
#include "match/data/nrbf/Format.h"

#include <array>
#include <string_view>
#include <variant>

/// The stored names and order of the progress record's members, shared by its reader and its writer.
namespace gloomers::nrbf {

template <class Record>
struct Field {
    std::string_view name;
    // A pointer to member belongs to no particular object, so one constexpr table serves all
    // records of the type.
    std::variant<bool Record::*, int Record::*> member;

    // Derived from the alternative held, so the tag can't disagree with the C++ type. Whatever
    // isn't bool is reported as Int32, so a third alternative would need its own case here.
    constexpr PrimitiveType Type() const {
        return std::holds_alternative<bool Record::*>(member) ? PrimitiveType::Boolean : PrimitiveType::Int32;
    }
};

// Declared without a body, so using a record that has no table fails to compile.
template <class Record>
struct Schema;

template <>
struct Schema<PlayerMapData> {
    static constexpr std::string_view Name = "PlayerMapData";
    static constexpr std::array<Field<PlayerMapData>, 4> Fields{{
        {"MapID", &PlayerMapData::MapID},
        {"Unlock", &PlayerMapData::Unlock},
        {"UseAds", &PlayerMapData::UseAds},
        {"Won", &PlayerMapData::Won},
    }};
};

template <>
struct Schema<GunModel> {
    static constexpr std::string_view Name = "GunModel";
    static constexpr std::array<Field<GunModel>, 4> Fields{{
        {"Id", &GunModel::Id},
        {"Unlock", &GunModel::Unlock},
        {"TotalAds", &GunModel::TotalAds},
        {"CurrentAds", &GunModel::CurrentAds},
    }};
};

/// The two lists come before `Fields`.
template <>
struct Schema<PlayerModel> {
    static constexpr std::string_view Name = "PlayerModel";
    static constexpr std::string_view MapList = "playerMapdata";
    static constexpr std::string_view GunList = "unlockedGun";
    // The count must match the entries: one too many fails to compile, but one too few leaves a
    // last entry with an empty name and a null member pointer.
    static constexpr std::array<Field<PlayerModel>, 10> Fields{{
        {"firstLoaded", &PlayerModel::firstLoaded},
        {"startTutorial", &PlayerModel::startTutorial},
        {"ingameTutorial", &PlayerModel::ingameTutorial},
        {"ingameTutorialLess", &PlayerModel::ingameTutorialLess},
        {"trophyTutorial", &PlayerModel::trophyTutorial},
        {"endLevelCoinTutorial", &PlayerModel::endLevelCoinTutorial},
        {"interactTutorial", &PlayerModel::interactTutorial},
        {"shopTutorial", &PlayerModel::shopTutorial},
        {"mazeTutorial", &PlayerModel::mazeTutorial},
        {"gachaTime", &PlayerModel::gachaTime},
    }};
};

/// A list's class name goes on with its element type in double square brackets.
inline constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view ListItems = "_items";
inline constexpr std::string_view ListSize = "_size";
inline constexpr std::string_view ListVersion = "_version";

} // namespace gloomers::nrbf
