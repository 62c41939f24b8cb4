/*
 * Checks two things that the library does as it starts: asking the player for consent and passing
 * the answer to the networks, and asking the store for an update. Consent runs on the local form,
 * or on a fake Consent that fails. Updates run on a fake Store whose answer objects the test fills
 * in after the library has taken them, so changes must be noticed frame by frame. Fake services
 * must be provided before Start.
 */
#include "services/Consent.h"

#include "ads/AdsFixture.h"
#include "engine/scene/Template.h"
#include "services/local/LocalStore.h"

namespace gloomers::KEVO {
namespace {

using namespace services;
using testing::Each;
using testing::ElementsAre;

struct AdsConsent : AdsFixture, testing::WithParamInterface<bool> {
    void Launch() {
        // Furnish does not register the consent view, so it is added before each start.
        Templates::Register(AdSurface::ConsentPath, [](SceneObject& root) { root.AddComponent<PlainSurface>(); });
        Start();
    }

    static std::vector<bool> Passed() {
        // `at` throws for a setting that was never passed, so a network left out cannot read as a
        // refusal.
        auto& settings = Server().settings;
        return {settings["AdMob"].at("Liftoff GDPR consent v1.0.0"), settings["AdMob"].at("Mintegral consent"),
                settings["MAX"].at("User consent"), settings["Pangle"].at("GDPR consent")};
    }
};

TEST_P(AdsConsent, IsAskedOnceAndEveryNetworkHearsThePlayersOwnAnswer) {
    const bool yes = GetParam();
    Launch();
    EXPECT_THAT(Passed(), Each(false));
    (yes ? Surface()->accepted : Surface()->closed).Raise();
    Settle();
    EXPECT_FALSE(Surface());
    EXPECT_THAT(Passed(), Each(yes));

    // Relaunch brings a fresh World, so Furnish must come before Launch. The stored answer is
    // passed on again without the form.
    Relaunch();
    Furnish();
    Launch();
    EXPECT_FALSE(Surface());
    EXPECT_THAT(Passed(), Each(yes));
    // Holds for a yes and a no alike.
    EXPECT_TRUE(Server().settings["MAX"].at("Do not sell"));
}

INSTANTIATE_TEST_SUITE_P(AdsAnswers, AdsConsent, testing::Bool());

using AdsConsentFailure = AdsFixture;

TEST_F(AdsConsentFailure, EndsTheFlowAndAdsGoOnWithoutConsent) {
    struct Offline final : Consent {
        void RequestUpdate(const ConsentRequest&, std::function<void(const ConsentError&)> updated) override {
            updated("offline");
        }
        // Says a form exists, so that only the error can keep LoadForm from being called.
        bool IsFormAvailable() const override { return true; }
        void LoadForm(FormLoaded) override { ADD_FAILURE() << "the form was loaded"; }
        ConsentStatus Status() const override { return ConsentStatus::Unknown; }
        bool IsGiven() const override { return false; }
    };
    world->Provide<Consent>(std::make_shared<Offline>());
    StartWith(AD_TYPE::Reward, AD_NETWORK::Max);
    EXPECT_EQ(log.TakeErrors("[Tarlo3rdLib]==>GDPR OnConsentInfoUpdated Error: offline"), 1);
    EXPECT_FALSE(Server().settings["MAX"].at("User consent"));
}

struct AndroidStore final : Store {
    bool HasInAppUpdates() const override { return true; }
    std::shared_ptr<const UpdateInfoRequest> RequestUpdateInfo() override { return request; }
    std::shared_ptr<const UpdateRequest> StartUpdate(const UpdateInfo&, const UpdateOptions& options) override {
        started.push_back(options.type);
        return update;
    }
    void LaunchReviewFlow(const services::ReviewInfo&,
                          std::function<void(const std::optional<std::string>&)>) override {}

    // Handed out as pointers to const but kept writable here, so a test can change them while the
    // library holds them.
    std::shared_ptr<UpdateInfoRequest> request = std::make_shared<UpdateInfoRequest>();
    std::shared_ptr<UpdateRequest> update = std::make_shared<UpdateRequest>();
    std::vector<UpdateType> started;
};

struct AdsUpdate : AdsFixture {
    AndroidStore& Answer(const UpdateInfoRequest& answer) {
        const auto store = std::make_shared<AndroidStore>();
        world->Provide<Store>(store);
        // The request is made during Start; the answer is written afterwards, and the Step lets
        // the library see it.
        Start();
        *store->request = answer;
        Step();
        return *store;
    }
};

TEST_F(AdsUpdate, IsNotCheckedWhereTheStoreHasNone) {
    Start();
    EXPECT_FALSE(log.Contains("Start check update"));
}

TEST_F(AdsUpdate, PrefersTheImmediateKind) {
    const AndroidStore& store = Answer({.isDone = true, .info = UpdateInfo{UpdateAvailability::Available, true, true}});
    EXPECT_THAT(store.started, ElementsAre(UpdateType::Immediate));
}

TEST_F(AdsUpdate, ReportsAFlexibleDownloadUntilItIsDone) {
    AndroidStore& store = Answer({.isDone = true, .info = UpdateInfo{UpdateAvailability::Available, false, true}});
    store.update->downloadProgress = 0.5f;
    Step(3);
    store.update->isDone = true;
    Step(3);
    EXPECT_THAT(store.started, ElementsAre(UpdateType::Flexible));
    // One line for each of the three frames at 50%. The three frames after isDone add none.
    EXPECT_EQ(log.Count("==> Flexible Update 50%"), 3);
}

TEST_F(AdsUpdate, AFailedCheckIsOnlyLogged) {
    EXPECT_TRUE(Answer({.isDone = true, .error = UpdateError::Unspecified, .info = {}}).started.empty());
    EXPECT_EQ(log.TakeErrors("There is some errors on update"), 1);
    EXPECT_TRUE(log.Contains("There is no update for now!"));
}

} // namespace
} // namespace gloomers::KEVO
