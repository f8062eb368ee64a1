/*
 * Checks which services exist after the application's start, in which order they were made and
 * whether they survive scene loads. A fixture resets the static services, sets the list of
 * app-open units and registers two scenes; the tests then call the start routine and look at the
 * engine's objects and the log. Further tests cover the rule behind these services: one instance
 * per type, made on first use and kept when scenes change.
 */
#include "services/startup/ApplicationStart.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppEvents.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/EventOutbox.h"
#include "services/analytics/OutboxServices.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/FirebaseService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "services/startup/AppConfig.h"
#include "services/startup/AttributionStart.h"
#include "services/startup/SingletonClass.h"
#include "services/util/MainThreadDispatcher.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {
// The resets have to come before any service is made, since a service left from another test would
// upset the creation order. The harness is a member, so the engine is up during both the
// constructor and the destructor body.
struct StartFixture {
    explicit StartFixture(std::vector<std::string> appOpenIds) {
        MainThreadDispatcher::Clear();
        MerrowRemoteConfig::Reset();
        UserLogServer::Reset(UserLogServer::Debug | UserLogServer::Firebase);
        AnalyticsPlatform::Reset();
        EventOutbox::Open(OutboxSettings{});
        AppConfig::Reset();
        // Set after the reset, which would otherwise wipe it. The number of units matters: three
        // get an app-open service at the start, one does not.
        AppConfig::AdmobOpenAppIds = std::move(appOpenIds);
        SceneManager::RegisterBuildScene(0, "First", [] { GameObject::Create("FirstSceneThing"); });
        SceneManager::RegisterBuildScene(1, "Second", [] {});
    }
    ~StartFixture() {
        SceneManager::ClearBuildList();
        EventOutbox::Close();
        UserLogServer::Reset();
        AppConfig::Reset();
        MerrowRemoteConfig::Reset();
    }
    // Where each service's object stands among the engine's objects, in creation order.
    template <class T> int PositionOf() {
        // Gives the first object that carries the component, or -1 when there is none.
        const auto& objects = h.engine.Objects();
        for (size_t i = 0; i < objects.size(); i++)
            if (objects[i]->GetComponent<T>())
                return static_cast<int>(i);
        return -1;
    }
    Harness h;
};
} // namespace

TEST(ApplicationStart, ServicesAreCreatedInOrderBeforeTheFirstScene) {
    StartFixture f({"a/1", "a/2", "a/3"});
    ApplicationStart::OnStartBeforeSceneLoad();
    int bootstrap = f.PositionOf<FirebaseService>();
    int appOpen = f.PositionOf<AdmobAppOpenService>();
    int attribution = f.PositionOf<AttributionStart>();
    int facade = f.PositionOf<AdManager>();
    // Must hold before the position is used as an index below. The chain of comparisons then
    // proves that the others exist too: a missing service has position -1 and cannot come after
    // the one before it.
    ASSERT_GE(bootstrap, 0);
    EXPECT_LT(bootstrap, appOpen);
    EXPECT_LT(appOpen, attribution);
    EXPECT_LT(attribution, facade);
    EXPECT_EQ(f.h.engine.Objects()[bootstrap]->name, "FirebaseService");
    EXPECT_EQ(f.h.engine.Objects()[attribution]->name, "AttributionStart");
    EXPECT_TRUE(AdManager::Instance()->IsInitialised());
    SceneManager::LoadScene(0);
    f.h.Step(2);
    EXPECT_GT(f.PositionOf<AdManager>(), -1);
    // Finding this object proves that the first scene really was built, so the checks on the
    // services are made after a true scene change.
    GameObject* first = GameObject::Find("FirstSceneThing");
    ASSERT_NE(first, nullptr);
    // The positions were taken before the load, so this also relies on no earlier object having
    // left the list.
    for (int p : {bootstrap, appOpen, attribution, facade})
        EXPECT_EQ(f.h.engine.Objects()[p]->GetSceneHandle(), SceneState::PERSISTENT_HANDLE);
    auto* start = FindObjectOfType<AttributionStart>();
    EXPECT_EQ(start->appID, "ENTER_APPFLYERAPPID");
    EXPECT_TRUE(start->getConversionData);
    EXPECT_TRUE(start->started);
}

TEST(ApplicationStart, WithOneAppOpenUnitNoAppOpenServiceUntilTheFirstFullScreenRequest) {
    StartFixture f({"a/1"});
    ApplicationStart::OnStartBeforeSceneLoad();
    EXPECT_EQ(f.PositionOf<AdmobAppOpenService>(), -1);
    AdManager::Instance()->ShowInterstitial("EndGame");
    // It comes after the facade, so it was made by the request and not by the start. A service
    // still missing would give -1 and fail as well.
    EXPECT_GT(f.PositionOf<AdmobAppOpenService>(), f.PositionOf<AdManager>());
}

TEST(ApplicationStart, EverySceneLoadReachesTheAnalyticsSinkEvenTwiceOrAdditively) {
    StartFixture f({});
    ApplicationStart::OnStartBeforeSceneLoad();
    SceneManager::LoadScene(0);
    // A frame after each load lets it finish before the next one is asked for, so that each is
    // reported by itself.
    f.h.Step(1);
    SceneManager::LoadScene(0);
    f.h.Step(1);
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    f.h.Step(1);
    // Loading the scene that is already open counts again, so First appears twice; the additive
    // load of Second is reported like any other.
    EXPECT_EQ(f.h.log.Count("<color=#00FFA3>Mock log: Scene First</color>"), 2);
    EXPECT_EQ(f.h.log.Count("<color=#00FFA3>Mock log: Scene Second</color>"), 1);
}

TEST(ApplicationStart, TheLowMemoryNotificationFreesUnusedAssets) {
    StartFixture f({});
    ApplicationStart::OnStartBeforeSceneLoad();
    // No frame runs between this and the check, so the handler has to do its work within the call.
    AppEvents::LowMemory().Emit();
    EXPECT_EQ(f.h.log.Count("Low memory: unloading unused assets"), 1);
}

TEST(Singleton, ALaterCopyRemovesItselfAndTheFirstStays) {
    StartFixture f({});
    AdManager* first = AdManager::Instance();
    // Asking for the instance is enough to make it and to keep it across scenes; the start routine
    // has not run here.
    EXPECT_EQ(first->GetGameObject()->GetSceneHandle(), SceneState::PERSISTENT_HANDLE);
    GameObject* second = f.h.Create("SecondFacade");
    second->AddComponent<AdManager>();
    f.h.Step(1);
    // The later copy takes its whole object with it, not just the component, and is gone after one
    // frame.
    EXPECT_EQ(GameObject::Find("SecondFacade"), nullptr);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<AdManager>().size(), 1u);
}

TEST(Singleton, AnInstanceMadeDuringASceneBuildStillSurvivesSceneLoads) {
    StartFixture f({});
    AdManager* made = nullptr;
    {
        // The instance is asked for while a scene build is open, when a new object could be taken
        // for a part of that scene. The scope ends before the load, which must then leave the
        // instance alone.
        BuildScope build;
        made = AdManager::Instance();
        // A second request during the same build must find the first object instead of making
        // another.
        EXPECT_EQ(AdManager::Instance(), made);
    }
    SceneManager::LoadScene(1);
    f.h.Step(2);
    EXPECT_EQ(AdManager::Instance(), made);
    EXPECT_EQ(made->GetGameObject()->GetSceneHandle(), SceneState::PERSISTENT_HANDLE);
}

namespace {
// A service without an engine object; it counts its Init calls so that making it and initialising
// it can be told apart.
struct Counter : IService {
    int inits = 0;
    void Init() override { inits++; }
};
} // namespace

TEST(Singleton, APlainServiceIsMadeOnceAndInitialisedOnEveryRegistration) {
    Counter& a = ApplicationStart::RegisterService<Counter>();
    Counter& b = ApplicationStart::RegisterService<Counter>();
    // Equal addresses show that both registrations and SingletonClass give out the same object, so
    // the count of 2 below comes from two Init calls on one instance.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&a, &SingletonClass<Counter>::Instance());
    EXPECT_EQ(a.inits, 2);
}
