#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "services/startup/IService.h"
#include "services/startup/SingletonClass.h"

#include <string>
#include <string_view>
#include <typeinfo>

// The start-up hook: before the first scene loads it creates the long-lived services in order and
// hooks the scene-loaded and low-memory notifications.
class ApplicationStart {
public:
    // Run once by the platform (the app) before the first scene is loaded.
    static void OnStartBeforeSceneLoad();

    template <class T> static T& RegisterService() {
        T& service = SingletonClass<T>::Instance();
        service.Init();
        return service;
    }
    template <class T> static T* RegisterMonoService() {
        std::string name = FullTypeName(typeid(T).name());
        GameObject* go = GameObject::Create(name.empty() ? "GameObject" : name);
        DontDestroyOnLoad(go);
        return go->AddComponent<T>();
    }
    // A new copy of the template at `path`; none when there is no such template.
    static GameObject* RegisterMonoServiceFromTemplate(std::string_view path);

    // "Namespace.Class" of a type.
    static std::string FullTypeName(const char* mangled);

private:
    static void OnLowMemory();
    static void RegisterServices();
    static void RegisterAppFlyer();
    static void RegisterSceneEvent();
};
