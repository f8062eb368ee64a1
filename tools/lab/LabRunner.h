#pragma once

#include "LabRow.h"

#include <functional>
#include <vector>

// Plays every job, each in a process of its own (a fresh game, so no match leaks into the next),
// at most `parallel` at a time. The rows come back in the jobs' order; a match whose process failed
// is reported through `failed` and left out.
struct LabRunOptions {
    int parallel = 1;
    std::function<void(const LabRow&, int done, int total)> finished;
    std::function<void(const LabJob&, const std::string& why)> failed;
};

std::vector<LabRow> RunLabJobs(const std::vector<LabJob>& jobs, const LabRunOptions& options);
