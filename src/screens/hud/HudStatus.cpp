// What the HUD shows while the match is played.
#include "screens/hud/HudStatus.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HalfTimeCount.h"
#include "screens/hud/HudText.h"
#include "screens/hud/HudWidgets.h"
#include "world/player/PlayerController.h"

using namespace HudWidgets;

void HudStatus::SetTextTime(float time) {
    SetText(textTimeCount.Get(), ClockText(time));
}

// The fraction is cut off, not rounded: 9.8 shows as 9.
void HudStatus::SetRobotTime(float time) {
    SetText(robotTime.Get(), std::to_string(static_cast<int>(time)));
}

void HudStatus::ShowRobotClock(bool isActive) {
    SetShown(robotClock, isActive);
}

void HudStatus::SetTextPoint(int point, bool isActive) {
    Text* label = currentPointText.Get();
    if (!label)
        return;
    label->color = PointColor(point);
    label->GetGameObject()->SetActive(isActive);
    label->text = std::to_string(point);
}

// Moves the label only while it is visible, so a label shown again glides on from where it was
// last left.
void HudStatus::FollowPlayer() {
    Text* label = currentPointText.Get();
    PlayerController* player = GameManager::GetPlayer();
    if (!label || !player || !label->GetGameObject()->IsActiveInHierarchy())
        return;
    // The lift grows with the hole so the number stays clear of it: size 2 puts it 1.6 units above
    // the centre.
    Vector3 above = player->GetTransform()->GetPosition() + Vec3::up * (0.8f * player->GetSize());
    Vector2 target;
    // The target is filled in only on success; with no point on the screen the label stays where
    // it is.
    if (!HudScreenPoint(above, target))
        return;
    Transform* t = label->GetTransform();
    Vector3 at = t->GetPosition();
    // The share of the remaining gap closed by one call: a step of 0.02 gives 0.2, so a gap of 100
    // pixels shrinks to 80, then 64. The clamp keeps a long step from carrying the label past its
    // target.
    float k = Mathf::Clamp(Time::fixedDeltaTime * 10.0f, 0.0f, 1.0f);
    t->SetPosition(Vector3{at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z});
}

void HudStatus::ShowHalfTimeCount(bool isActive, float seconds) {
    HalfTimeCount* label = halfTimeCount.Get();
    if (!label)
        return;
    label->GetGameObject()->SetActive(isActive);
    // The seconds matter only when showing, so a caller that hides the countdown can pass any
    // value.
    if (isActive)
        label->SetTime(seconds);
}

void HudStatus::ShowJoystick(bool isActive) {
    if (FloatingJoystick* stick = joystick.Get())
        stick->GetGameObject()->SetActive(isActive);
}

void HudStatus::ShowFortressUI(bool isActive) {
    if (FortressProgressUI* ui = fortressUI.Get())
        ui->GetGameObject()->SetActive(isActive);
}
