#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace gloomers {

class Text;

/// The kills of the player's team: one line of "name kills" for each member, the player's first.
class UIScoreBoard : public Component {
public:
    /// One row, with a Text on or under its root.
    Template score;
    Ref<Transform> content;
    /// Of the first row.
    Color playerColor = Colors::Yellow;
    /// On the monster side the board is sorted only while this is above the number of monsters.
    int count = 0;

    void InitializeBoard(const std::string& team);
    /// An index without a row is ignored.
    void UpdateKillCountBoard(int number, int index);
    /// The same, and then puts the fewest kills first.
    void UpdateKillCountBoardSort(int number, int index);

private:
    bool SortBoardCondition() const;
    void SaveListString();
    void ShowListString() const;

    /// By scoreboard index.
    std::vector<Ref<Text>> scoresText;
    std::vector<std::string> scoreString;
};

} // namespace gloomers
