/*
 * Sorts scoreboard data by kill score and turns a player's place into points. Both public sorts
 * share one in-place quicksort and differ only in how they read an item's key.
 */
#include "match/base/RankPointController.h"

#include "match/actors/CharacterStats.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <utility>

namespace gloomers {
namespace {

/// Quicksort around the last element. The scoreboard shows tied rows in the order that this leaves them in.
template <class Item, class Key>
void QuickSort(std::vector<Item>& items, int start, int end, Key key) {
    const auto at = [&items](int index) -> Item& { return items.at(static_cast<std::size_t>(index)); };
    // Recursion takes the left part and the loop goes on with the right. An empty list arrives as
    // 0 to -1 and ends here at once.
    while (start < end) {
        const int pivot = key(at(end));
        int split = start;
        // Everything before split is below the pivot. Keys 3, 1, 2 have pivot 2: the 1 moves
        // forward, giving 1, 3, 2, and the last swap gives 1, 2, 3.
        for (int i = start; i < end; ++i)
            if (key(at(i)) < pivot)
                std::swap(at(i), at(split++));
        std::swap(at(split), at(end));
        QuickSort(items, start, split - 1, key);
        start = split + 1;
    }
}

int NumberOf(const std::string& line) {
    int number = 0;
    // When nothing can be parsed after the first blank, from_chars leaves the 0 in place.
    if (const std::size_t blank = line.find(' '); blank != std::string::npos)
        std::from_chars(line.data() + blank + 1, line.data() + line.size(), number);
    return number;
}

} // namespace

int RankPointController::GetPlayerPlace(std::vector<Ref<CharacterStats>>& members, Ref<CharacterStats> player) {
    QuickSortPos(members, 0, static_cast<int>(members.size()) - 1);
    // Holds each score once, highest first. With scores 9, 9 and 4, the 4 is at index 1, so place
    // 2 and 45 points.
    std::set<int, std::greater<>> scores;
    for (const Ref<CharacterStats>& member : members)
        scores.insert(member->KillCount);
    const auto own = scores.find(player->KillCount);
    return own == scores.end() ? -1 : GetPointFromPlace(static_cast<int>(std::distance(scores.begin(), own)) + 1);
}

int RankPointController::GetPointFromPlace(int place) {
    constexpr int FirstPlacePoints = 50;
    constexpr int PointsPerPlace = 5;
    constexpr int LastPaidPlace = 6;
    return place >= 1 && place <= LastPaidPlace ? FirstPlacePoints - PointsPerPlace * (place - 1) : 0;
}

void RankPointController::QuickSortPos(std::vector<Ref<CharacterStats>>& members, int start, int end) {
    QuickSort(members, start, end, [](const Ref<CharacterStats>& member) { return member->KillCount; });
}

void RankPointController::QuickSortText(std::vector<std::string>& lines, int start, int end) {
    QuickSort(lines, start, end, NumberOf);
}

} // namespace gloomers
