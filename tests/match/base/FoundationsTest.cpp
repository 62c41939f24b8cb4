/*
 * Covers the base classes that match code is built on: two kinds of singleton, the component
 * cache, the event bus, the in-game event and the rank points. The bus tests share one string to
 * which listeners append their names, so the order of calls can be read from it after each send.
 * The singleton tests load a second scene to see which objects outlive the first.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/IngameEvent.h"
#include "match/base/QVEventManager.h"
#include "match/base/RankPointController.h"
#include "match/base/Singleton.h"
#include "support/WorldFixture.h"

#include <string>

namespace gloomers {

namespace Sample {
// Ins() creates the object if the scene has none, while Instance() of the Manager below just
// searches and may come back empty.
class Driver : public Singleton<Driver> {};
class Manager : public yonta_base::Singleton<Manager> {};
} // namespace Sample

namespace {

using TessalyV01::QVEventManager;
using TessalyV01::QVGameEvent;

class DataFoundations : public WorldFixture {
protected:
    void LoadAnotherScene() {
        // The new scene builds nothing, so whatever is found after the load has survived from the
        // scene before.
        Scenes::Current().Register("Other", [] {});
        Scenes::Current().LoadNow("Other");
    }

    /// Notes its object's name in `heard`, and then runs `reaction`.
    class Listener : public Component, public TessalyV01::QVEventListener<QVGameEvent> {
    public:
        explicit Listener(std::string& heard) : heard(heard) {}
        void OnQVEvent(QVGameEvent) override {
            heard += GetObject().Name();
            reaction();
        }
        std::string& heard;
        std::function<void()> reaction = [] {};
    };

    Listener& Listen(std::string name) {
        auto& listener = SceneObject::Create(std::move(name)).AddComponent<Listener>(heard);
        TessalyV01::EventRegister::QVEventStartListening(listener);
        return listener;
    }

    std::string Send() {
        // The exchange empties the string as it returns it, so each result covers a single event.
        QVGameEvent::Trigger("ping");
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(DataFoundations, ASingletonIsCreatedOnceForEachScene) {
    const Ref<Sample::Driver> first = Sample::Driver::Ins();
    EXPECT_EQ(first->GetObject().Name(), "Sample.Driver (Singleton)");
    EXPECT_EQ(&Sample::Driver::Ins(), first.Get());

    LoadAnotherScene();
    // A Ref turns false once its object is destroyed, here together with the old scene.
    EXPECT_FALSE(first);
    auto& placed = SceneObject::Create("Placed").AddComponent<Sample::Driver>();
    // A driver placed by hand is found, so Ins() must not create another beside it.
    EXPECT_EQ(&Sample::Driver::Ins(), &placed);
}

TEST_F(DataFoundations, AFindOnlySingletonWarnsLastsAndAllowsNoSecond) {
    EXPECT_FALSE(Sample::Manager::Instance());
    EXPECT_TRUE(log.Contains("[SINGLETON] The class Sample.Manager could not be found in the scene!"));

    Ref<Sample::Manager> first;
    BuildWhole([&] {
        first = SceneObject::Create("First").AddComponent<Sample::Manager>();
        first->dontDestroyOnLoad = true;
        EXPECT_EQ(Sample::Manager::Instance(), first); // Found before its OnCreate, it must still last.
    });
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<Sample::Manager>();
    Step();
    // The later instance is the one removed, and the first stays in charge.
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.Contains("[SINGLETON] There is more than one instance of class Sample.Manager in the scene!"));

    LoadAnotherScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Sample::Manager::Instance(), first);
}

TEST_F(DataFoundations, TheCacheRemembersOnlyWhatItFound) {
    SceneObject& object = SceneObject::Create("Pooled");
    // This miss must not be cached, or the component added next would remain invisible to later
    // lookups.
    EXPECT_FALSE(CacheComponent<Sample::Driver>::GetComponent(object));
    auto& added = object.AddComponent<Sample::Driver>();
    EXPECT_EQ(CacheComponent<Sample::Driver>::GetComponent(object), &added);
}

TEST_F(DataFoundations, TheBusCallsTheLastRegisteredFirstAndDropsTheDestroyed) {
    Listener& a = Listen("A");
    Listener& b = Listen("B");
    Listener& c = Listen("C");
    // B is already registered. The answer CBA shows that a repeat neither adds a second call nor
    // moves B to the front.
    QVEventManager::AddListener(b);
    EXPECT_EQ(Send(), "CBA");

    // C runs first and removes itself and B in the middle of a send. B must then be skipped in
    // that same send, which gives CA, and the following one reaches A alone.
    c.reaction = [&] {
        QVEventManager::RemoveListener(c);
        QVEventManager::RemoveListener(b);
    };
    EXPECT_EQ(Send(), "CA");
    EXPECT_EQ(Send(), "A");

    // A never unregistered, so the bus itself has to drop a listener whose object is gone.
    DestroyImmediate(a.GetObject());
    EXPECT_EQ(Send(), "");
}

TEST_F(DataFoundations, AnIngameEventKeepsWhatItsSendDoesNotSet) {
    struct Tap : TessalyV01::QVEventListenerWrapper<int, IngameEvent, IngameEvent> {
        using QVEventListenerWrapper::QVEventListenerWrapper;
        IngameEvent OnEvent(IngameEvent event) override { return event; }
    };
    IngameEvent last;
    Tap tap(0, [&](IngameEvent event) { last = std::move(event); });
    SceneObject& hidden = SceneObject::Create("Player");
    hidden.SetActive(false);
    auto& stats = hidden.AddComponent<CharacterStats>();

    IngameEvent::SetCharacterStat(stats);
    // Trigger names no character, so the one expected in the event below must have been kept from
    // SetCharacterStat.
    IngameEvent::Trigger(IngameEventType::Show2DHittedCanvas, Sprite("sprites/gloomers/3"), 3);
    EXPECT_EQ(last.E_CharacterStat, &stats);
    EXPECT_EQ(last.E_JumpscareID, 3);

    tap.Dispose();
    IngameEvent::RequestCharacterStat();
    // The tap was disposed of before the request was sent, so the last event it noted is still the
    // earlier one.
    EXPECT_EQ(last.EventType, IngameEventType::Show2DHittedCanvas);
}

TEST_F(DataFoundations, RankPointsFollowThePlaceAndTiesShareOne) {
    SceneObject& hidden = SceneObject::Create("Actors");
    hidden.SetActive(false);
    const auto actor = [&](int score) {
        auto& stats = hidden.AddComponent<CharacterStats>();
        stats.KillCount = score;
        return Ref(stats);
    };
    std::vector<Ref<CharacterStats>> team;
    for (const int score : {30, 70, 10, 60, 60, 50, 40, 20})
        team.push_back(actor(score));
    // The two scores of 60 share second place, so 50 comes third with 40 points and 20 comes sixth
    // with 25. The lowest score gets 0, and a score that nobody in the team has gives -1.
    const std::pair<int, int> pointsByScore[] = {{70, 50}, {60, 45}, {50, 40}, {20, 25}, {10, 0}, {99, -1}};
    for (const auto& [score, points] : pointsByScore)
        EXPECT_EQ(RankPointController::GetPlayerPlace(team, actor(score)), points) << score;
    // The list was passed in unsorted, so GetPlayerPlace reorders its caller's list by rising kill
    // count.
    EXPECT_TRUE(std::ranges::is_sorted(team, {}, [](const auto& member) { return member->KillCount; }));

    std::vector<std::string> lines{"Ann 20", "Bo 100", "Cy 9", "Di 0"};
    // Both bounds are inclusive: index 2 takes part, while "Di 0" at index 3 stays last although
    // its number is the smallest. Lines are ordered by the number and not as text, or "Ann 20"
    // would come before "Cy 9".
    RankPointController::QuickSortText(lines, 0, 2);
    EXPECT_THAT(lines, testing::ElementsAre("Cy 9", "Ann 20", "Bo 100", "Di 0"));
}

} // namespace
} // namespace gloomers
