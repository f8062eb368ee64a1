#include "content/hud/GoalsLayout.h"

#include "content/home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/hud/MatchGoals.h"

using HomeStyle::At;

MatchGoals* BuildMatchGoals(Transform* canvas) {
    auto* goals = canvas->GetGameObject()->AddComponent<MatchGoals>();
    goals->canvas = canvas;
    // Callouts stand below the leaderboard on a dark plate, big and dark-edged; when the player's hole is
    // eaten the plate covers the result card's title line for a moment.
    Image* plate = UiFactory::CreatePanel(canvas, "Callout", At(AnchorPreset::Top, {0, -660}, {1000, 190}),
                                          Vector4{0.05f, 0.05f, 0.08f, 0.72f});
    plate->raycastTarget = false;
    goals->calloutPlate = plate->GetGameObject();
    goals->calloutAt = Vector2{0.0f, -660.0f};
    goals->calloutOverResultAt = Vector2{0.0f, -115.0f};
    Text* callout = UiFactory::CreateText(plate->GetTransform(), "Text", "", 72, HomeStyle::Fill(), Vector4{1.0f},
                                          TextAnchor::MiddleCenter, true);
    callout->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.95f};
    callout->outlineWidth = 5.0f;
    callout->raycastTarget = false;
    goals->callout = callout;
    plate->GetGameObject()->SetActive(false);
    // The robot's distance takes the robot clock's place under the match clock once the robot walks.
    Image* distance = UiFactory::CreatePanel(canvas, "RobotDistance", At(AnchorPreset::Top, {0, -210}, {620, 64}),
                                             HomeStyle::BACKING);
    goals->robotDistance = distance->GetGameObject();
    goals->robotDistanceText = UiFactory::CreateText(distance->GetTransform(), "Text", "", 38, HomeStyle::Fill(),
                                                     HomeStyle::ORANGE, TextAnchor::MiddleCenter, true);
    distance->GetGameObject()->SetActive(false);
    return goals;
}
