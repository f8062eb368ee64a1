/*
 * Empties the main-thread work queue on every update of this component.
 */
#include "services/startup/ServiceRunner.h"

#include "services/util/MainThreadDispatcher.h"

void ServiceRunner::Update() {
    MainThreadDispatcher::Drain();
}
