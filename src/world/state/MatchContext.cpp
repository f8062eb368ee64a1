#include "world/state/MatchContext.h"

#include "engine/core/GameObject.h"

MatchContext& MatchContext::Current() {
    // Taken at once: inside a scene build the component's own wake-up waits for the build.
    if (!instance)
        instance = GameObject::Create("MatchContext")->AddComponent<MatchContext>();
    return *instance.Get();
}

void MatchContext::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}
