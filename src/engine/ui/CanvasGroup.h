#pragma once

#include "engine/core/Component.h"

class GameObject;

// Fades and locks a whole branch of UI: `alpha` multiplies every element below, `interactable`
// false turns buttons and sliders below it off, `blocksRaycasts` false lets pointers pass through
// (and so does an alpha of 0: what cannot be seen cannot be pressed).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The combined effect of every enabled group on the object and its ancestors.
    static float AlphaOf(const GameObject* go);
    static bool InteractableOf(const GameObject* go);
    static bool BlocksRaycastsOf(const GameObject* go);
};
