#include "support/Harness.h"

#include "engine/core/Random.h"

#include <cstdlib>

Harness::Harness(float frameTime) : consoleWas(Debug::IsConsoleEnabled()) {
    engine.fixedFrameTime = frameTime;
    Debug::SetConsoleEnabled(std::getenv("SINKHOLE_TEST_LOG") != nullptr);
    Random::InitState(1);
}

Harness::~Harness() {
    Debug::SetConsoleEnabled(consoleWas);
}
