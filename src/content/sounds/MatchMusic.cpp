#include "content/sounds/MatchMusic.h"

#include "match/flow/GameManager.h"
#include "services/audio/MusicsManager.h"

void MatchMusic::Awake() {
    connections.push_back(GameManager::events.spawned.Connect([](GameMode) {
        MusicsManager::Get()->PlayBackgroundMusic(false);
        MusicsManager::Get()->PlayMusic(TRACK, true);
    }));
    connections.push_back(GameManager::events.over.Connect([] { MusicsManager::Get()->PlayMusic(TRACK, false); }));
}

void MatchMusic::OnDestroy() {
    if (MusicsManager* m = MusicsManager::instance.Get())
        m->PlayMusic(TRACK, false);
}
