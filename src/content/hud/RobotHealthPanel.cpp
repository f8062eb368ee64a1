#include "content/hud/RobotHealthPanel.h"

#include "bossfight/robot/RobotUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

// In the top right corner beside the clock: clear of the robot, whose head stands in the upper middle
// of the fight camera's view, and of the fortress panel under the clock.
RobotUI* BuildRobotHealthPanel(Transform* canvas) {
    Image* panel = UiFactory::CreatePanel(canvas, "RobotUI", UiPlace{AnchorPreset::TopRight, {-20, -30}, {380, 130}},
                                          Vector4{0.0f, 0.0f, 0.0f, 0.55f});
    auto* ui = panel->GetGameObject()->AddComponent<RobotUI>();
    UiFactory::CreateText(panel->GetTransform(), "Title", "Robot", 34, UiPlace{AnchorPreset::Top, {0, -12}, {340, 44}},
                          Vector4{1.0f, 0.45f, 0.35f, 1.0f}, TextAnchor::MiddleCenter, true);
    ui->progressBar =
        UiFactory::CreateSlider(panel->GetTransform(), "Health", UiPlace{AnchorPreset::Bottom, {0, 16}, {340, 40}},
                                Vector4{0.2f, 0.2f, 0.25f, 0.9f}, Vector4{0.9f, 0.2f, 0.2f, 1.0f});
    ui->progressBar->interactable = false;
    ui->progressBar->SetValue(1.0f);
    ui->progressText = UiFactory::CreateText(ui->progressBar->GetTransform(), "HealthText", "", 30,
                                             UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, Vector4{1.0f},
                                             TextAnchor::MiddleCenter, true);
    // The marker sits at a tenth of the bar, measured from its left end.
    Image* marker =
        UiFactory::CreatePanel(ui->progressBar->GetTransform(), "TerminateHealth",
                               UiPlace{AnchorPreset::Left, {0, 0}, {6, 56}}, Vector4{1.0f, 0.85f, 0.25f, 1.0f});
    ui->terminateHealth = marker->GetComponent<RectTransform>();
    panel->GetGameObject()->SetActive(false);
    return ui;
}
