#include "services/ads/AdmobAppOpenService.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "services/startup/AppConfig.h"
#include "services/types/SceneIndex.h"

void AdmobAppOpenService::Start() {
    int orientation = Screen::width > Screen::height ? 1 : 0;
    // Must exist before the coroutine below starts, which uses it without a null check.
    _admobOpenApp = std::make_unique<AdmobOpenApp>(AppConfig::AdmobOpenAppIds, orientation, *this);
    _admobOpenApp->LoadAd();
    appState = AppEvents::StateChanged().Connect([this](AppState state) { OnAppStateChanged(state); });
    StartCoroutine(LoadFirstimeAppOpen());
}

void AdmobAppOpenService::Update() {
    // The player sees the start-up loader: the first ad waits until it has handed over.
    if (_admobOpenApp && CanShow && SceneManager::GetActiveScene().buildIndex != static_cast<int>(SceneIndex::Loading))
        _admobOpenApp->ShowFirstWhenDue();
}

void AdmobAppOpenService::OnAppStateChanged(AppState state) {
    Debug::Log(std::string("App State is ") + (state == AppState::Foreground ? "Foreground" : "Background"));
    if (state == AppState::Foreground && CanShow && _admobOpenApp)
        _admobOpenApp->ShowAdIfAvailable();
}

Routine AdmobAppOpenService::LoadFirstimeAppOpen() {
    co_await WaitForSeconds{1.0f};
    co_await WaitForSecondsRealtime{2.0f};
    Debug::LogDebug("load first time app open ads");
    // Once the first app-open ad has been shown the flag never clears, and that ad's own close
    // loads the next one: waiting for it would poll for the rest of the run.
    if (!_admobOpenApp->IsFirstTimeShowingAd)
        _admobOpenApp->LoadAd();
}
