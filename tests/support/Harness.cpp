#include "support/Harness.h"

#include "engine/core/DeveloperMode.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/session/SessionContext.h"

#include <cstdlib>

Harness::Harness(float frameTime)
    : prefs(PlayerPrefs::Use(std::make_unique<PrefsStore>(PrefsStore::MEMORY))), consoleWas(Debug::IsConsoleEnabled()) {
    engine.fixedFrameTime = frameTime;
    Debug::SetConsoleEnabled(std::getenv("SINKHOLE_TEST_LOG") != nullptr);
    Random::InitState(1);
    // What carries over between matches starts as in a program that has just started.
    SessionContext::Reset();
}

Harness::~Harness() {
    PlayerPrefs::Close();
    Debug::SetConsoleEnabled(consoleWas);
    // A test that played as a developer leaves the next one a player.
    DeveloperMode::Set(false);
}
