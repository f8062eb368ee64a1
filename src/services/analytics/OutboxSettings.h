#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Where analytics and attribution records wait until they are delivered, and how they leave.
struct OutboxSettings {
    std::string collectorUrl;        // "" = no collector: records go to `linesFile`
    std::filesystem::path linesFile; // JSON lines a person can read; "" = beside the saved state
    size_t capacity = 10000;         // the oldest records are dropped beyond this
    size_t batchSize = 50;
    double firstRetrySeconds = 2.0; // after a failed batch, doubled each time up to the maximum
    double maxRetrySeconds = 300.0;
    double timeoutSeconds = 10.0;
};
