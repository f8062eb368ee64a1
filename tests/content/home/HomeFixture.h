/*
 * Gives each test a running engine and helpers to drive it frame by frame. Step is the only place
 * that advances the frame counter, and the scene listener stores that counter with each loaded
 * build index, which lets tests measure how long a load took. The accessors look up the current
 * instance on each call, because loading a scene again replaces the screen's objects. The
 * destructor undoes the settings that outlive a single test.
 */
#pragma once

// The real home scene (and the real scene 0) booted headless for a test: physics, tweens, the
// local ad service with a network, and the level scenes replaced by stand-ins that only record
// that they were loaded.
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/HoleMainController.h"
#include "screens/home/MainHome.h"
#include "screens/loading/LoadingScene.h"
#include "screens/upgrades/ItemUpgrade.h"
#include "screens/upgrades/UpgradeManager.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class HomeFixture : public ::testing::Test {
public:
    HomeFixture() {
        PhysicsWorld::Install(h.engine);
        TweenSystem::Install(h.engine);
        InputSystem::Install(h.engine);
        Network::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        RegisterContent();
        // Comes after RegisterContent so that these entries take the place of the real levels;
        // index 2 becomes "Level2", with an empty builder.
        for (int i = 2; i <= 4; i++)
            SceneManager::RegisterBuildScene(i, "Level" + std::to_string(i), [] {});
        // The callback captures this, so the destructor has to remove it before the fixture is
        // gone.
        listener = SceneManager::AddSceneLoaded([this](const Scene& s, LoadSceneMode) {
            loaded.push_back(s.buildIndex);
            loadedFrame.push_back(frame);
        });
    }
    ~HomeFixture() override {
        SceneManager::RemoveSceneLoaded(listener);
        // Tests change this to make loads slower, and the value is static, so it would carry over
        // to the next test.
        SceneManager::asyncLoadSeconds = 0.5f;
        Network::Force(std::nullopt);
        // The next test's content registers the real levels again.
        SceneManager::ClearBuildList();
    }

    void OpenHome() {
        SceneManager::LoadScene(1);
        Step(2);
        ASSERT_NE(Home(), nullptr);
    }
    void Step(int frames = 1) {
        // Steps one frame at a time so that the listener sees the right count. The counter rises
        // after the step, so a load during the very first step is stored as frame 0.
        for (int i = 0; i < frames; i++) {
            h.Step(1);
            frame++;
        }
    }
    // Tests the condition before each step and once more after the last, so a limit of 0 still
    // checks once and steps nothing.
    template <class F> bool StepUntil(F&& done, int maxFrames) {
        for (int i = 0; i < maxFrames; i++) {
            if (done())
                return true;
            Step(1);
        }
        return done();
    }
    // The slide in or out and the hole's growth are over.
    void Settle() { Step(60); }

    MainHome* Home() const { return MainHome::instance.Get(); }
    UpgradeManager* Panel() const { return UpgradeManager::instance.Get(); }
    ItemUpgrade* Item(UpgradeType type) const { return Panel() ? Panel()->Item(static_cast<int>(type)) : nullptr; }
    HoleMainController* Hole() const { return HoleMainController::instance.Get(); }
    float StripX() const { return Home()->content->GetTransform()->GetLocalPosition().x; }
    // The strip is two cards wide, one per mode, so Battle sits at minus one card width.
    float CardWidth() const { return Home()->content->GetRect().width / 2.0f; }
    // An empty reference counts as not shown.
    bool Shown(const Ref<GameObject>& go) const { return go && go->IsActiveInHierarchy(); }
    bool Logged(const std::string& message) const {
        for (const LogEntry& e : h.log.Entries())
            if (e.message == message)
                return true;
        return false;
    }

    Harness h;
    std::vector<int> loaded;
    // Tests clear loaded but not this list, so after a clear the two match at their last entries,
    // not by index.
    std::vector<int> loadedFrame;
    int frame = 0;
    int listener = 0;
};
