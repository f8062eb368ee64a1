#include "services/analytics/EventOutbox.h"

#include "FuzzScratch.h"
#include "engine/core/Debug.h"
#include "engine/prefs/DurableQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/util/MainThreadDispatcher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Records read back from the saved state's file are whatever the file holds (the input, split at zero
// bytes into up to eight payloads): read back and written out as JSON lines, every line a reader
// meets must be one JSON object, and the outbox must empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    EmptyFuzzScratch();
    std::vector<std::string> payloads(1);
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0 && payloads.size() < 8)
            payloads.emplace_back();
        else
            payloads.back() += static_cast<char>(data[i]);
    }
    // The saved state's file, holding the payloads in the outbox's table as a damaged or edited file may.
    PlayerPrefs::Open((FuzzScratch() / "prefs.db").string());
    {
        DurableQueue queue(PlayerPrefs::Current(), EventOutbox::TABLE, 100);
        for (const std::string& payload : payloads)
            queue.Push(payload);
    }
    OutboxSettings settings;
    settings.linesFile = FuzzScratch() / "analytics.jsonl";
    {
        EventOutbox outbox(settings);
        (void)outbox.Waiting(8);
        outbox.StartSending();
        if (!outbox.WaitUntilEmpty(10.0))
            std::abort();
        outbox.StopSending();
    }
    PlayerPrefs::Close();
    MainThreadDispatcher::Clear(); // the sender's requests to collect, already answered
    std::ifstream lines(settings.linesFile);
    std::string line;
    while (std::getline(lines, line)) {
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded() || !record.is_object())
            std::abort();
    }
    return 0;
}
