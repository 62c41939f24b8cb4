/*
 * Checks when the tutorial hand and the match hints appear, where they lead and which progress
 * flags they store. The home tests set flags in the player's model before opening the home, walk
 * through it by taps, and read the flags back from the save and not just from memory. HandIsOn is
 * their common measure of a hand in the right place.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/data/SaveUtility.h"
#include "screens/tutorial/IngameTutorial.h"
#include "screens/tutorial/TutorialHand.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

class HomeHands : public HomeFixture {
protected:
    /// The fingertip is on the button, and the hand leaves the button's words readable.
    bool HandIsOn(std::string_view path) {
        // A missing hand is an ordinary "no", while the button is looked up with Find and is
        // expected to exist.
        const Ref<SceneObject> hand = ui.TryFind("Tutorial/Hand");
        SceneObject& button = ui.Find(path);
        // The hand object's own position is taken as the fingertip, and the pointer that knows the
        // hand's outline sits on its parent.
        if (!hand || !RectTransform::Of(button).ContainsScreenPoint(Vec2(hand->GetTransform().Position())))
            return false;
        const TutorialHand& pointer = *hand->GetTransform().Parent()->GetObject().GetComponent<TutorialHand>();
        for (const Ref<Text>& label : button.GetComponentsInChildren<Text>()) {
            // A covered word is reported as a failure of its own, so the test fails even where the
            // caller expects false.
            if (!label->text.empty() && pointer.Covers(TutorialHand::WordsOf(*label))) {
                ADD_FAILURE() << "the hand covers \"" << label->text << "\" on " << path;
                return false;
            }
        }
        return true;
    }
};

TEST_F(HomeHands, LeadANewPlayerToTheFirstMatchOnly) {
    Data().playerModel.startTutorial = false;
    OpenHome();
    Tap("SettingsButton");
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand")) << "no hand points through a popup";
    Tap("Settings/Close");
    // Each button is checked before it is tapped, because the tap opens the screen with the next
    // one.
    for (const char* step : {"PlayButton", "Maps/Play", "Sides/Human", "Sides/Next"}) {
        EXPECT_TRUE(HandIsOn(step)) << step;
        Tap(step);
    }
    EXPECT_TRUE(HandIsOn("HumanLoadout/Start"));
    // The flag is in the save once the hand has reached the last button, although Start itself is
    // not tapped.
    EXPECT_TRUE(SaveUtility::LoadGameData().startTutorial);

    OpenHome();
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand"));
    Tap("PlayButton");
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand"));
}

TEST_F(HomeHands, PointAtTheShopFromAThousandGoldOnTheFirstPanel) {
    Data().playerModel.shopTutorial = false;
    // One gold short of the thousand at which the hand comes.
    SetGold(999);
    OpenHome();
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand"));

    Tap("PlayButton");
    // The sum is reached while the maps are open. The flag must stay unset there, or the hand
    // would be used up before the first panel is back.
    SetGold(1000);
    Step(2);
    EXPECT_FALSE(Data().playerModel.shopTutorial);
    Tap("Maps/Back");
    EXPECT_TRUE(HandIsOn("ShopButton"));
    EXPECT_TRUE(SaveUtility::LoadGameData().shopTutorial);
    Tap("ShopButton");
    Tap("Shop/Back");
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand"));
}

TEST_F(HomeHands, PointAtTheFirstRewardUntilItIsTaken) {
    Data().playerModel.trophyTutorial = false;
    // Still before the first match, so the reward's hand has to wait although the rank is already
    // high enough.
    Data().playerModel.startTutorial = false;
    SetRank(25);
    OpenHome();
    Tap("RewardsButton");
    // Fails if either the hand is there or the flag is already set.
    EXPECT_FALSE(HandIsOn("Card0/Take") || Data().playerModel.trophyTutorial) << "not before the first match";
    Tap("RankTrack/Back");

    Data().playerModel.startTutorial = true;
    OpenHome();
    Tap("RewardsButton");
    EXPECT_TRUE(HandIsOn("Card0/Take"));
    Tap("Card0/Take");
    EXPECT_FALSE(ui.IsShown("Tutorial/Hand"));
    EXPECT_TRUE(SaveUtility::LoadGameData().trophyTutorial);
}

using HomeMatchHints = MatchFixture;

TEST_F(HomeMatchHints, TheLevelHintLeadsOnToHintsNotSeenYet) {
    StartArena(GameMod::Maze);
    IngameTutorial& hints = IngameTutorial::Ins();
    PlayerModel& progress = Data().playerModel;
    progress.ingameTutorialLess = progress.mazeTutorial = false;
    // The flag must stay up while one hint leads on to another, and drop with the last.
    Game().tutorialPerforming = true;

    hints.ShowLevelTut();
    hints.HideLevelTutLess();
    EXPECT_FALSE(hints.levelTut->IsActiveSelf());
    EXPECT_TRUE(hints.lessTut->IsActiveSelf() && Game().tutorialPerforming);
    const PlayerModel stored = SaveUtility::LoadGameData();
    EXPECT_TRUE(stored.ingameTutorialLess && stored.mazeTutorial);
    // The same call that closes the shoot hint closes this one, and with nothing left to show it
    // ends the tutorial.
    hints.HideShotTut();
    EXPECT_FALSE(hints.lessTut->IsActiveSelf() || Game().tutorialPerforming);

    // Closes the level hint again, now with the later hints stored as seen, so none may follow.
    Game().tutorialPerforming = true;
    hints.HideLevelTut();
    EXPECT_FALSE(hints.shotTut->IsActiveSelf() || Game().tutorialPerforming) << "the shoot hint has been seen";
}

} // namespace
} // namespace gloomers
