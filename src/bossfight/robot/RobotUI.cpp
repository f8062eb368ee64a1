/*
 * Shows the robot's health as a bar fraction and whole numbers, and places the marker from the
 * bar's width.
 */
#include "bossfight/robot/RobotUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

void RobotUI::SetHealth(float currentPoint, float currentMaxPoint) {
    if (Slider* bar = progressBar.Get())
        bar->SetValue(currentMaxPoint > 0.0f ? currentPoint / currentMaxPoint : 0.0f);
    if (Text* text = progressText.Get())
        text->text = fmt::format("{} / {}", static_cast<int>(currentPoint), static_cast<int>(currentMaxPoint));
}

void RobotUI::SetTerminateHealth() {
    RectTransform* marker = terminateHealth.Get();
    Slider* bar = progressBar.Get();
    auto* barRect = bar ? bar->GetComponent<RectTransform>() : nullptr;
    // A tenth of the width: a bar 300 wide puts the marker at x 30, measured from its anchor.
    if (marker && barRect)
        marker->SetAnchoredPosition(Vector2{barRect->GetSize().x / 10.0f, 0.0f});
}
