/*
 * Feeds seeded random input to the whole game and checks after every action that gold and rank
 * stay consistent. Each round is played on the game's own clock, then all input is released and
 * the game must find its way home with the stored gold equal to the gold in memory. The random
 * choices come from the test's parameter, so a failing seed can be run again.
 */
#include "ads/game/MAX_Manager.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/driver/GameManager.h"
#include "play/PlayFixture.h"

namespace gloomers {
namespace {

/// The real facade, which fails the test if one request pays twice.
class WatchfulAds : public MAX_Manager {
public:
    void ShowRewarded(Action callback, const std::string& placement, Action onNoADS) override {
        // The flag is shared by all copies of this callback, so a second call through any copy
        // sees it set. Each request gets a new flag.
        const auto payOnce = [callback, placement, paid = std::make_shared<bool>()] {
            EXPECT_FALSE(std::exchange(*paid, true)) << placement << " paid twice";
            callback();
        };
        MAX_Manager::ShowRewarded(payOnce, placement, onNoADS);
    }
};

/// Six seeds of ten minutes each: an hour in all.
class PlayMonkey : public PlayFixture, public testing::WithParamInterface<int> {
protected:
    // 4 rounds of 150 s make the 600 s of one seed.
    static constexpr int Rounds = 4;
    static constexpr float RoundSeconds = 150;

    // Out of 100 actions about 45 are taps, 20 drags, 25 controls with mouse motion, 8 a release
    // of everything and 2 a trip out of the game.
    void DoSomething() {
        Input& input = Input::Current();
        // The upper bound is exclusive, as SomeButton relies on too, so the fingers are 100 to
        // 102.
        const int finger = random.Range(100, 103);
        const float roll = random.Value();
        if (roll < 0.45f) {
            const Vec2 point = random.Value() < 0.85f ? SomeButton() : Anywhere();
            for (int taps = random.Value() < 0.2f ? 2 : 1; taps > 0; --taps) {
                // The finger may still be down from an earlier drag, so it is lifted before the
                // new touch begins.
                input.FeedTouch(finger, TouchPhase::Ended, point);
                input.FeedTouch(finger, TouchPhase::Began, point);
                input.FeedTouch(finger, TouchPhase::Ended, point);
            }
        } else if (roll < 0.65f) {
            // No Ended follows: the finger stays down across later actions until a tap reuses it
            // or everything is released.
            input.FeedTouch(finger, TouchPhase::Began, Anywhere());
            input.FeedTouch(finger, TouchPhase::Moved, Anywhere());
        } else if (roll < 0.9f) {
            input.FeedControl(static_cast<Control>(random.Range(0, static_cast<int>(Control::Count))), 1);
            input.FeedMouseMotion(Anywhere(), random.InsideUnitCircle() * 200.0f);
        } else if (roll < 0.98f) {
            input.FeedReleaseAll();
        } else {
            LeaveAndComeBack();
        }
        Step(random.Range(1, 24));
    }

    void LeaveAndComeBack() {
        world->SetFocused(false);
        world->SetPaused(random.Value() < 0.5f);
        Step(random.Range(0, 20));
        world->SetPaused(false);
        world->SetFocused(true);
    }

    Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

    Vec2 SomeButton() {
        const auto buttons = FindObjectsOfType<Button>();
        // Range(0, 0) would have no valid index to give.
        if (buttons.empty())
            return Anywhere();
        const Ref<Button> button = buttons[random.Range(0, static_cast<int>(buttons.size()))];
        return RectTransform::Of(button->GetObject()).ScreenRect().Center();
    }

    void CheckTheBooks() {
        const PlayerBaseData& player = Data().playerData;
        ASSERT_GE(player.Gold, 0);
        ASSERT_GE(player.CurrentRank, rank);
        // A rise in rank during a match counts as that match's pay, so a second rise under the
        // same id fails. A rise with no match about only updates rank.
        if (const auto match = Vandor::GameManager::Existing(); match && player.CurrentRank > rank)
            ASSERT_NE(std::exchange(paidMatch, match->Id()), match->Id()) << "one match paid twice";
        rank = player.CurrentRank;
    }

    RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
    float rank = 0;
    // No real match may have the id 0, or its first pay would fail as a second one.
    std::uint64_t paidMatch = 0;
};

TEST_P(PlayMonkey, BreaksNothingAndAlwaysFindsAWayHome) {
    seed = GetParam();
    frameTime = 1.0 / 30;
    Launch([] { DontDestroyOnLoad(SceneObject::Create("Ads").AddComponent<WatchfulAds>().GetObject()); });
    // Comes after Launch, which resets it to false. Even seeds play with a touchscreen, odd ones
    // without.
    Device::Current().hasTouchscreen = GetParam() % 2 == 0;
    // Seed 1 is led into indices 4, 5 and 6, seed 2 into 7, 8 and 9, each modulo the number of
    // maps, so the seeds spread over the list.
    const auto maps = Data().GetMapData();

    for (int round = 0; round < Rounds; ++round) {
        // Left to itself the monkey seldom gets as far as a match, so it is led into one in most rounds.
        if (round > 0)
            ASSERT_NO_FATAL_FAILURE(EnterMap(maps[(GetParam() * 3 + round) % maps.size()].MapName));
        for (const float end = Time::RealNow() + RoundSeconds; Time::RealNow() < end;) {
            DoSomething();
            ASSERT_NO_FATAL_FAILURE(CheckTheBooks());
        }
        // A finger or control still held from the last action would disturb the taps of GoHome.
        Input::Current().FeedReleaseAll();
        ASSERT_TRUE(GoHome()) << ui.Screenshot(fmt::format("play/monkey-{}-lost", GetParam()));
        EXPECT_EQ(Data().StoredGold(), Data().playerData.Gold);
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayMonkey, testing::Range(1, 7));

} // namespace
} // namespace gloomers
