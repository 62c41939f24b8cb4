/*
 * Builds one text row for each member of the team and rewrites the number at its end as kills come
 * in. The rows on screen hold the state; scoreString is a copy of their lines, taken for sorting
 * and written back row by row. Sorting therefore moves lines between fixed rows, and
 * InitializeBoard has to run before an update can find a row.
 */
#include "screens/match/UIScoreBoard.h"

#include "engine/scene/Random.h"
#include "engine/ui/Text.h"
#include "match/base/ConstantString.h"
#include "match/base/RankPointController.h"
#include "match/driver/GameManager.h"

#include <fmt/core.h>

namespace gloomers {

void UIScoreBoard::InitializeBoard(const std::string& team) {
    const Vandor::GameManager& game = Vandor::GameManager::Ins();
    const int rows = team == ConstantString::HUMAN_TAG ? game.numberHuman : game.numberMonster;
    for (int index = 0; index < rows; ++index) {
        const Ref<Text> row = score.Instantiate(content.Get()).GetComponentInChildren<Text>();
        row->text = (index == 0 ? "You" : Random::Pick(ConstantString::HUMANNAME)) + " 0";
        if (index == 0)
            row->color = playerColor;
        scoresText.push_back(row);
    }
    // Gives scoreString one entry for each row, since ShowListString indexes it by row.
    SaveListString();
}

void UIScoreBoard::UpdateKillCountBoard(int number, int index) {
    if (index < 0 || index >= std::ssize(scoresText))
        return;
    std::string& line = scoresText[index]->text;
    // The name ends at the first space: "You 3" with 4 kills becomes "You 4".
    line = fmt::format("{} {}", line.substr(0, line.find(' ')), number);
}

void UIScoreBoard::UpdateKillCountBoardSort(int number, int index) {
    UpdateKillCountBoard(number, index);
    if (SortBoardCondition()) {
        SaveListString();
        // The last argument is an index, not a length, so an empty board passes 0 and -1.
        RankPointController::QuickSortText(scoreString, 0, static_cast<int>(scoreString.size()) - 1);
    }
    ShowListString();
}

bool UIScoreBoard::SortBoardCondition() const {
    const Vandor::GameManager& game = Vandor::GameManager::Ins();
    return game.CurrentPlayerTeam == ConstantString::HUMAN_TAG ||
           (game.CurrentPlayerTeam == ConstantString::MONSTER_TAG && count > game.numberMonster);
}

void UIScoreBoard::SaveListString() {
    scoreString.clear();
    for (const Ref<Text>& row : scoresText)
        scoreString.push_back(row->text);
}

void UIScoreBoard::ShowListString() const {
    for (std::size_t index = 0; index < scoresText.size(); ++index)
        scoresText[index]->text = scoreString[index];
}

} // namespace gloomers
