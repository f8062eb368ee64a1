#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

// A service component of which one lives for the whole run. The first one created wins and survives
// scene loads; a later copy (from a scene loaded again) removes its own scene object.
template <class T> class Singleton : public Component {
public:
    // The one instance: the live one, else one found in the loaded scenes, else a new one on an unnamed
    // scene object that survives scene loads.
    static T* Instance() {
        if (!_instance)
            if (T* found = FindObjectOfType<T>())
                _instance = found;
        if (!_instance) {
            T* made = GameObject::Create("")->template AddComponent<T>();
            if (!_instance) {
                // Made inside a scene build: its creation hook waits for the build, so take it now.
                _instance = made;
                made->madeByInstance = true;
            }
        }
        return _instance.Get();
    }
    static bool Exists() { return static_cast<bool>(_instance); }

    // The creation hook.
    void Awake() final {
        if (!_instance || (madeByInstance && _instance.Get() == this)) {
            _instance = static_cast<T*>(this);
            DontDestroyOnLoad(GetGameObject());
            OnAwake();
        } else if (_instance.Get() != this) {
            Object::Destroy(GetGameObject());
        }
    }
    virtual void Init() {}

protected:
    virtual void OnAwake() {}
    static inline Ref<T> _instance;

private:
    bool madeByInstance = false;
};
