/*
 * Creates the long-lived services before the first scene and subscribes to scene loads and low
 * memory. The scene handler is registered first, then the services, then the low-memory callback.
 * Identifiers are read from AppConfig while the services are being created, so the configuration
 * must be applied before this runs.
 */
#include "services/startup/ApplicationStart.h"

#include "engine/core/Debug.h"
#include "engine/platform/AppEvents.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobAppOpenService.h"
#include "services/analytics/UserLogServer.h"
#include "services/remoteconfig/FirebaseService.h"
#include "services/startup/AppConfig.h"
#include "services/startup/AttributionStart.h"
#include "services/startup/ServiceRunner.h"

#include <cxxabi.h>
#include <functional>

namespace {
// The subscriptions live for the run.
Connection& LowMemoryConnection() {
    static Connection connection;
    return connection;
}
} // namespace

// Turns a compiler type name into a dotted one, so a class Hud in namespace Game gives "Game.Hud".
// A name that cannot be demangled is used as it came.
std::string ApplicationStart::FullTypeName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string_view full = status == 0 && readable ? readable : mangled;
    // Built afresh rather than replaced in place: GCC 12 warns falsely on string::replace here.
    std::string name;
    name.reserve(full.size());
    for (size_t i = 0; i < full.size(); i++) {
        if (full.compare(i, 2, "::") == 0) {
            name += '.';
            // Skips the second colon of the pair.
            i++;
        } else {
            name += full[i];
        }
    }
    // The demangler allocates this buffer with malloc and `full` may still view it, so it is freed
    // only after the copy. Freeing null does nothing.
    std::free(readable);
    return name;
}

void ApplicationStart::OnStartBeforeSceneLoad() {
    RegisterSceneEvent();
    RegisterServices();
    LowMemoryConnection() = AppEvents::LowMemory().Connect([] { OnLowMemory(); });
}

void ApplicationStart::RegisterSceneEvent() {
    static const std::function<void(const Scene&, LoadSceneMode)> handler = [](const Scene& scene, LoadSceneMode) {
        UserLogServer::LogServer().LogScene(scene.name);
    };
    SceneManager::AddSceneLoaded(handler);
}

void ApplicationStart::RegisterServices() {
    // The main-thread runner first: the others hand work to it.
    ServiceRunner::Instance();
    RegisterMonoService<FirebaseService>();
    // With fewer than two ids the app-open service is not created at all.
    if (AppConfig::AdmobOpenAppIds.size() >= 2)
        RegisterMonoService<AdmobAppOpenService>();
    RegisterAppFlyer();
    AdManager::Instance()->Init();
}

void ApplicationStart::RegisterAppFlyer() {
    AttributionStart* attribution = RegisterMonoService<AttributionStart>();
    // AttributionStart::Start reads these fields, so they must be filled before it runs.
    attribution->appID = AppConfig::AppFlyerAppId;
    attribution->devKey = AppConfig::AppFlyerDevKey;
    attribution->getConversionData = true;
}

void ApplicationStart::OnLowMemory() {
    Debug::Log("Low memory: unloading unused assets");
    Resources::UnloadUnusedAssets();
}

GameObject* ApplicationStart::RegisterMonoServiceFromTemplate(std::string_view path) {
    const Prefab* prefab = Resources::Load(path);
    if (!prefab) {
        Debug::LogError(std::string("Service template ") + std::string(path) + " null!!!");
        return nullptr;
    }
    return Instantiate(prefab);
}
