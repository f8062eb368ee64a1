/*
 * Runs the engine headlessly with the autopilot installed, stepping it until a second level has
 * loaded or the time limit passes. A scene-loaded callback counts levels and home visits, while
 * the loop samples the player's hole during the first match; the checks after the loop read only
 * these tallies and the saved mode.
 */
#include "play/DrawnAutoplay.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "match/flow/GameManager.h"
#include "play/HeadlessRuntime.h"
#include "services/save/DataGame.h"
#include "services/types/SceneIndex.h"
#include "world/player/PlayerController.h"

#include <gtest/gtest.h>

// `--autoplay` in the drawn game: from the start-up loader the game plays itself, the home screen's
// Play into a match of the asked mode where the player's hole moves, through the result and home
// again into the next match.
TEST(DrawnAutoplay, TheGamePlaysItselfMatchAfterMatchInTheAskedMode) {
    PlayerPrefs::Open(PrefsStore::MEMORY);
    bool console = Debug::IsConsoleEnabled();
    Debug::SetConsoleEnabled(false);
    HeadlessRuntime::PrepareDevice();
    {
        // The inner scope destroys the engine before the network override is lifted and the
        // preferences are closed.
        Engine engine;
        HeadlessRuntime::InstallSystems(engine, 5);
        RegisterContent();
        int autoplay = StartDrawnAutoplay(GameMode::Battle, false);
        int levels = 0, homes = 0;
        int counter = SceneManager::AddSceneLoaded([&](const Scene& scene, LoadSceneMode) {
            levels += scene.buildIndex >= static_cast<int>(SceneIndex::City);
            homes += scene.buildIndex == static_cast<int>(SceneIndex::Gameplay);
        });
        SceneManager::LoadScene(static_cast<int>(SceneIndex::Loading));
        float furthest = 0.0f;
        std::optional<Vector3> start;
        // Starts as the mode not asked for, so Battle can only come from a match seen in play.
        GameMode played = GameMode::Single;
        // On a timeout levels stays below 2, so the count check below fails instead of the loop
        // hanging.
        while (levels < 2 && Time::time < 500.0) {
            engine.Step(1);
            GameManager* gm = GameManager::instance.Get();
            PlayerController* player = GameManager::GetPlayer();
            if (levels == 1 && gm && player && gm->isPlay) {
                played = gm->gameMode;
                Vector3 at = player->GetTransform()->GetPosition();
                // Keeps the first position seen; furthest is then the greatest distance from it,
                // not the path length: 6 out and back to 1 leaves 6.
                start = start.value_or(at);
                furthest = std::max(furthest, glm::length(at - *start));
            }
        }
        // The callback holds references to levels and homes, so it is removed before they go out
        // of scope.
        SceneManager::RemoveSceneLoaded(counter);
        SceneManager::RemoveSceneLoaded(autoplay);
        EXPECT_EQ(levels, 2) << "the first match ended, home came back and Play was pressed again";
        EXPECT_GE(homes, 2);
        EXPECT_EQ(played, GameMode::Battle);
        EXPECT_EQ(DataGame::GetMode(), GameMode::Battle);
        EXPECT_GT(furthest, 5.0f) << "the autopilot steered the player's hole";
    }
    Network::Force(std::nullopt);
    PlayerPrefs::Close();
    Debug::SetConsoleEnabled(console);
}
