/*
 * Ties the match track and the traffic hum to the game's spawn and over events, with Quiet as the
 * shared way to stop both.
 */
#include "content/sounds/MatchMusic.h"

#include "engine/core/Engine.h"
#include "match/flow/GameManager.h"
#include "services/audio/MusicsManager.h"
#include "world/ambience/SpawnMovingObstacles.h"

void MatchMusic::Awake() {
    connections.push_back(GameManager::events.spawned.Connect([](GameMode) {
        MusicsManager::Get()->PlayBackgroundMusic(false);
        MusicsManager::Get()->PlayMusic(TRACK, true);
        // A level with traffic hums with it, softly, under the music.
        if (FindObjectOfType<SpawnMovingObstacles>())
            MusicsManager::Get()->PlayLoop(MusicsManager::Get()->carMove.Get(), true);
    }));
    connections.push_back(GameManager::events.over.Connect([] { Quiet(); }));
}

void MatchMusic::OnDestroy() {
    Quiet();
}

void MatchMusic::Quiet() {
    // Reads the instance directly and accepts null, because the manager may already be gone when a
    // level is torn down.
    if (MusicsManager* m = MusicsManager::instance.Get()) {
        m->PlayMusic(TRACK, false);
        m->PlayLoop(m->carMove.Get(), false);
    }
}
