#pragma once

#include "services/analytics/IUserLog.h"

#include <memory>
#include <vector>

// Reaches the analytics sink, made on first use from the configured kinds of sink.
class UserLogServer {
public:
    enum ServerType { Debug = 1, Firebase = 2 };

    static IUserLog& LogServer();
    // The kinds the next LogServer() builds from (Firebase unless told); a test's fresh start.
    static void Reset(int serverType = Firebase);
    // The queued sink, when one was made.
    static class FirebaseLogServer* Queued();

private:
    static inline int _serverType = Firebase;
    static inline std::unique_ptr<IUserLog> _logServer;
    static inline std::vector<std::shared_ptr<IUserLog>> _serverList;
};
