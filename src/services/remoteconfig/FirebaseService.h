#pragma once

#include "engine/core/Signal.h"
#include "services/startup/Singleton.h"

#include <string>

// The remote-configuration and analytics bootstrap: waits for a network, checks the service
// libraries, tells analytics it may send, asks for the push token and starts the first fetch.
class FirebaseService : public Singleton<FirebaseService> {
public:
    bool InternetAvailable() const;
    void OnTokenReceived(const std::string& sender, const std::string& token);
    bool FixResult() const { return _fixResult; }
    bool IsBooted() const { return booted; }

protected:
    void OnAwake() override;

private:
    Routine StartUp();
    bool _fixResult = false;
    bool booted = false;
    Connection tokenConnection;
};
