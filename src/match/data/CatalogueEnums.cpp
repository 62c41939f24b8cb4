/*
 * Names enum values by using them as array indexes, so each array must follow its enum's
 * declaration order. A value past the end makes `at` throw std::out_of_range. ReadNamed matches
 * the catalogue files against these names.
 */
#include "match/data/CatalogueEnums.h"

#include <array>
#include <cstddef>

namespace gloomers {

const char* ToString(ArchiveRank rank) {
    static constexpr std::array Names{"Bronze1", "Bronze2", "Bronze3", "Silver1", "Silver2",  "Silver3", "Gold1",
                                      "Gold2",   "Gold3",   "Pro1",    "Pro2",    "Pro3",     "Master1", "Master2",
                                      "Master3", "Ace1",    "Ace2",    "Ace3",    "Legendary"};
    return Names.at(static_cast<std::size_t>(rank));
}

const char* ToString(GunType family) {
    static constexpr std::array Names{"Pistol", "Shotgun", "Sniper", "Rifle", "SMG", "Heavy"};
    return Names.at(static_cast<std::size_t>(family));
}

} // namespace gloomers
