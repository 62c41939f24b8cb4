/*
 * Turns a rank number into its name by table lookup.
 */
#include "match/base/ConstantString.h"

#include <utility>

namespace gloomers::ConstantString {

std::string SwitchRankToString(int rank) {
    static constexpr std::array Names{"Bronze1", "Bronze2", "Bronze3",   "Silver1", "Silver2", "Silver3",
                                      "Gold1",   "Gold2",   "Gold3",     "Pro1",    "Pro2",    "Pro3",
                                      "Master1", "Master2", "Legendary", "Ace1",    "Ace2"};
    // Rank 13 gives "Master2"; -1 and 17 lie outside the 17 names and take the fallback. cmp_less
    // compares signed with unsigned by value.
    return rank >= 0 && std::cmp_less(rank, Names.size()) ? Names[static_cast<std::size_t>(rank)] : "Legendary";
}

} // namespace gloomers::ConstantString
