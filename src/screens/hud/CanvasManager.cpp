/*
 * Brings the HUD to life and runs its per-frame work. Awake claims the shared instance and
 * connects to the match's signals; when the match reports that it has spawned, Init collects the
 * leaderboard rows and wires the buttons. Until Init has finished, Update and FixedUpdate do
 * nothing. The setters are mostly reached from the signal handlers, and those shown here that read
 * a layout reference directly skip it when it is empty.
 */
#include "screens/hud/CanvasManager.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudText.h"
#include "screens/hud/HudWidgets.h"
#include "services/types/SceneIndex.h"
#include "world/opponents/OpponentIndicator.h"
#include "world/player/PlayerController.h"

using namespace HudWidgets;

CanvasManager::CanvasManager() = default;
CanvasManager::~CanvasManager() = default;

void CanvasManager::Awake() {
    // A second canvas that wakes while the first is registered neither replaces it nor subscribes,
    // so one signal is not handled twice.
    if (!instance) {
        instance = this;
        OpponentIndicator::hudAnchor = GetTransform();
        ListenToMatch();
    }
}

void CanvasManager::Start() {
    // Tall phones scale by width, everything squarer by height, so the HUD always fits.
    if (auto* scaler = GetComponent<CanvasScaler>()) {
        auto* rt = GetComponent<RectTransform>();
        Vector2 size =
            rt ? rt->GetSize() : Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        // A 1080 by 1920 canvas has a ratio of about 1.78 and gets 1 (match height); 1080 by 2400
        // has about 2.22 and gets 0 (match width). The width is tested first so that a zero width
        // gives 0 without being divided by.
        scaler->matchWidthOrHeight = size.x > 0.0f && size.y / size.x < 2.0f ? 1.0f : 0.0f;
    }
}

void CanvasManager::OnDestroy() {
    // Only the registered canvas clears the reference; a duplicate that goes away must leave the
    // live one in place.
    if (instance.Get() == this)
        instance.Reset();
    // The handlers capture this as a plain pointer, so their connections are dropped together with
    // the canvas.
    matchConnections.clear();
}

void CanvasManager::Update() {
    if (!initialised)
        return;
    UpdateFps();
    DevelopmentKeys();
}

void CanvasManager::FixedUpdate() {
    if (initialised)
        FollowPlayer();
}

// Eases the points label towards a spot above the player's hole. A hidden label is not moved, so
// once shown again it glides from where it was last.
void CanvasManager::FollowPlayer() {
    Text* label = currentPointText.Get();
    PlayerController* player = GameManager::GetPlayer();
    if (!label || !player || !label->GetGameObject()->IsActiveInHierarchy())
        return;
    // The offset grows with the hole: at size 2 the label aims 1.6 units above its centre.
    Vector3 above = player->GetTransform()->GetPosition() + Vec3::up * (0.8f * player->GetSize());
    Vector2 target;
    if (!HudScreenPoint(above, target))
        return;
    Transform* t = label->GetTransform();
    Vector3 at = t->GetPosition();
    // Each step covers a share of the remaining gap: a step of 0.02 s gives 0.2, a fifth of the
    // way. The clamp keeps a long step from overshooting the target.
    float k = Mathf::Clamp(Time::fixedDeltaTime * 10.0f, 0.0f, 1.0f);
    t->SetPosition(Vector3{at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z});
}

void CanvasManager::Init() {
    InitLeaderBoards();
    if (Button* b = btnAddTime.Get())
        b->onClick.AddListener([this] { RequestReward("AddTime"); });
    if (Button* b = btnBigger.Get())
        b->onClick.AddListener([this] { RequestReward("Bigger"); });
    if (Button* b = btnReturn.Get())
        b->onClick.AddListener([this] { LoadScene(static_cast<int>(SceneIndex::Gameplay)); });
    if (Button* b = btnHalfTimeCancel.Get())
        b->onClick.AddListener([this] { HalfTimeCancel(); });
    if (Button* b = btnTimeOutCancel.Get())
        b->onClick.AddListener([this] { TimeOutCancel(); });
    InitButtonsFight();
    // The weapon buttons start closed; the match's weaponButtons signal opens them.
    OpenButtonsFight(false);
    initialised = true;
}

void CanvasManager::SetTextTime(float time) {
    SetText(textTimeCount.Get(), ClockText(time));
}

void CanvasManager::SetRobotTime(float time) {
    SetText(robotTime.Get(), std::to_string(static_cast<int>(time)));
}

// Colour and text are written even when isActive is false, so a hidden label already holds the
// latest points.
void CanvasManager::SetTextPoint(int point, bool isActive) {
    Text* label = currentPointText.Get();
    if (!label)
        return;
    label->color = PointColor(point);
    label->GetGameObject()->SetActive(isActive);
    label->text = std::to_string(point);
}

void CanvasManager::SetFortressUI(FortressProgressUI* ui) {
    fortressUI = ui;
}
FortressProgressUI* CanvasManager::GetFortressUI() const {
    return fortressUI.Get();
}
void CanvasManager::PlayAnimRobotComing() {
    SetShown(animRobotComming, true);
}
void CanvasManager::PlayAnimRobotComing10s(bool isActive) {
    SetShown(animRobotComming10s, isActive);
}
void CanvasManager::OpenNoInternet(bool isOpen) {
    SetShown(panelNoInternet, isOpen);
}
void CanvasManager::OpenLoadingAds(bool isOpen) {
    SetShown(panelLoadingAds, isOpen);
}

void CanvasManager::ShowJoystick(bool isActive) {
    if (FloatingJoystick* stick = joystick.Get())
        stick->GetGameObject()->SetActive(isActive);
}

void CanvasManager::ShowFortressUI(bool isActive) {
    if (FortressProgressUI* ui = fortressUI.Get())
        ui->GetGameObject()->SetActive(isActive);
}
