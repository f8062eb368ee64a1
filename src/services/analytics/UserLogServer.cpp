/*
 * Builds the composite sink lazily from a bit mask and keeps it until Reset.
 */
#include "services/analytics/UserLogServer.h"

#include "services/analytics/FirebaseLogServer.h"
#include "services/analytics/MockLogServer.h"
#include "services/analytics/MultiLogServer.h"

IUserLog& UserLogServer::LogServer() {
    if (!_logServer) {
        _serverList.clear();
        // The kinds are bits: 3 (Debug | Firebase) makes both sinks, Debug first, and 0 makes a
        // composite with none.
        if (_serverType & Debug)
            _serverList.push_back(std::make_shared<MockLogServer>());
        if (_serverType & Firebase)
            _serverList.push_back(std::make_shared<FirebaseLogServer>());
        _logServer = std::make_unique<MultiLogServer>(_serverList);
    }
    return *_logServer;
}

// Destroys the composite, so a reference obtained earlier from LogServer() must not be used after
// this.
void UserLogServer::Reset(int serverType) {
    _logServer.reset();
    _serverList.clear();
    _serverType = serverType;
}

// Reads the list that LogServer() fills, so it gives null until the first LogServer() call after a
// Reset.
FirebaseLogServer* UserLogServer::Queued() {
    for (auto& s : _serverList)
        if (auto* q = dynamic_cast<FirebaseLogServer*>(s.get()))
            return q;
    return nullptr;
}
