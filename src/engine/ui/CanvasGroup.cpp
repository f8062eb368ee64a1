/*
 * Combines the settings of the enabled groups on an object and its ancestors by walking parent
 * links up to the top. Alphas multiply, so two groups at 0.5 give 0.25, while one false flag is
 * enough to turn the result false. A null object visits no group and yields 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace {
template <class F> void ForEachGroup(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent())
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>())
            if (g->IsEnabled())
                f(*g);
}
} // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}
