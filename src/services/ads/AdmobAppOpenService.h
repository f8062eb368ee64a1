#pragma once

#include "engine/core/Signal.h"
#include "engine/platform/AppEvents.h"
#include "services/ads/AdmobOpenApp.h"
#include "services/startup/Singleton.h"

#include <memory>

// App-open ads when the game returns to the foreground, unless the facade's own full-screen ad has
// just been on screen (`CanShow` false until that ad closes).
class AdmobAppOpenService : public Singleton<AdmobAppOpenService> {
public:
    bool CanShow = true;

    void Start() override;
    void Update() override;
    void OnAppStateChanged(AppState state);
    AdmobOpenApp* OpenApp() const { return _admobOpenApp.get(); }

private:
    Routine LoadFirstimeAppOpen();

    std::unique_ptr<AdmobOpenApp> _admobOpenApp;
    Connection appState;
};
