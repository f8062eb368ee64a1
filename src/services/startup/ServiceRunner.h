#pragma once

#include "services/startup/Singleton.h"

// Runs, every frame on the main thread, the work the services hand over from their worker threads
// and the analytics calls released from the queue.
class ServiceRunner : public Singleton<ServiceRunner> {
public:
    void Update() override;
};
