#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Slider;
class Text;

// The robot's health panel in the HUD: a bar, its "current / max" text and a marker at a tenth
// of the bar, where the fortress stops firing.
class RobotUI : public Component {
public:
    Ref<Slider> progressBar;
    Ref<RectTransform> terminateHealth;
    int currentHealth = 0;    // kept on the template only
    int currentMaxHealth = 0; // kept on the template only
    Ref<Text> progressText;

    void Start() override { SetTerminateHealth(); }
    void SetHealth(float currentPoint, float currentMaxPoint);
    void SetTerminateHealth();
};
