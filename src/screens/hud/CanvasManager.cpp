#include "screens/hud/CanvasManager.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "match/flow/SceneIndex.h"
#include "match/hole/HoleController.h"
#include "match/player/PlayerController.h"
#include "screens/hud/HudText.h"
#include "services/ads/AdManager.h"
#include "services/audio/MusicsManager.h"

#include <cmath>
#include <fmt/format.h>

namespace {
void SetShown(GameObject* go, bool isActive) {
    if (go)
        go->SetActive(isActive);
}
// The tutorials only change when their own flag differs.
void Toggle(GameObject* go, bool isActive) {
    if (go && go->IsActiveSelf() != isActive)
        go->SetActive(isActive);
}
void SetText(Text* text, std::string value) {
    if (text)
        text->text = std::move(value);
}
template <class T> T* ChildComponent(Transform* row, const char* name) {
    Transform* child = row->Find(name);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}
GameObject* ChildObject(Transform* row, const char* name) {
    Transform* child = row->Find(name);
    return child ? child->GetGameObject() : nullptr;
}
} // namespace

CanvasManager::CanvasManager() = default;
CanvasManager::~CanvasManager() = default;

void CanvasManager::Awake() {
    if (!instance)
        instance = this;
}

void CanvasManager::Start() {
    // Tall phones scale by width, everything squarer by height, so the HUD always fits.
    if (auto* scaler = GetComponent<CanvasScaler>()) {
        auto* rt = GetComponent<RectTransform>();
        Vector2 size =
            rt ? rt->GetSize() : Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
        scaler->matchWidthOrHeight = size.x > 0.0f && size.y / size.x < 2.0f ? 1.0f : 0.0f;
    }
}

void CanvasManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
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

void CanvasManager::UpdateFps() {
    inteval -= Time::deltaTime;
    deltaTime += (Time::deltaTime - deltaTime) * 0.1f;
    if (inteval < 0.0f) {
        inteval = 1.0f;
        // A frozen game has no frame time to show.
        if (deltaTime > 0.0f)
            SetText(textFps.Get(), fmt::format("FPS: {}", static_cast<int>(std::ceil(1.0f / deltaTime))));
    }
}

void CanvasManager::DevelopmentKeys() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm)
        return;
    for (int k = 1; k <= 8; k++)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k)))
            gm->DealDamage(k - 1);
    for (int k = 1; k <= 8; k++)
        if (Input::GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k)))
            gm->StopDealDamage(k - 1);
}

void CanvasManager::FollowPlayer() {
    Text* label = currentPointText.Get();
    GameManager* gm = GameManager::instance.Get();
    PlayerController* player = GameManager::GetPlayer();
    if (!label || !gm || !player || !label->GetGameObject()->IsActiveInHierarchy())
        return;
    Vector3 above = player->GetTransform()->GetPosition() + Vec3::up * (0.8f * player->GetSize());
    Vector2 target;
    if (!HudScreenPoint(above, target))
        return;
    Transform* t = label->GetTransform();
    Vector3 at = t->GetPosition();
    float k = Mathf::Clamp(Time::fixedDeltaTime * 10.0f, 0.0f, 1.0f);
    t->SetPosition(Vector3{at.x + (target.x - at.x) * k, at.y + (target.y - at.y) * k, at.z});
}

void CanvasManager::Init() {
    holeRanks.clear();
    holeNamesFinal.clear();
    holePointsFinal.clear();
    rankFrames.clear();
    rankFramesFinal.clear();
    if (Transform* board = leaderBoard.Get())
        for (Transform* row : board->Children()) {
            holeRanks.push_back(ChildComponent<Text>(row, "PlayerPoint"));
            rankFrames.push_back(ChildObject(row, "Frame"));
        }
    if (Transform* board = leaderBoardFinal.Get())
        for (Transform* row : board->Children()) {
            holeNamesFinal.push_back(ChildComponent<Text>(row, "PlayerName"));
            holePointsFinal.push_back(ChildComponent<Text>(row, "PlayerPoint"));
            rankFramesFinal.push_back(ChildObject(row, "Frame"));
        }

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

    buttonsFight.clear();
    buttonsFightText.clear();
    if (Transform* parent = buttonsFightParent.Get())
        for (Transform* child : parent->Children()) {
            buttonsFight.push_back(child->GetGameObject()->GetComponent<Button>());
            buttonsFightText.push_back(child->GetGameObject()->GetComponentInChildren<Text>(true));
        }
    for (size_t i = 0; i < buttonsFight.size(); i++) {
        Button* button = buttonsFight[i].Get();
        if (!button)
            continue;
        auto* trigger = button->GetGameObject()->AddComponent<EventTrigger>();
        int index = static_cast<int>(i);
        trigger->Add(EventTriggerType::PointerDown, [index](PointerEventData&) {
            if (GameManager* gm = GameManager::instance.Get())
                gm->DealDamage(index);
        });
        trigger->Add(EventTriggerType::PointerUp, [index](PointerEventData&) {
            if (GameManager* gm = GameManager::instance.Get())
                gm->StopDealDamage(index);
        });
    }
    OpenButtonsFight(false);
    initialised = true;
}

void CanvasManager::SetTextTime(float time) {
    SetText(textTimeCount.Get(), ClockText(time));
}

void CanvasManager::SetRobotTime(float time) {
    SetText(robotTime.Get(), std::to_string(static_cast<int>(time)));
}

void CanvasManager::UpdateScore() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || gm->gameMode != GameMode::Battle)
        return;
    gm->SortHoles();
    int rows = static_cast<int>(holeRanks.size());
    HoleController* player = GameManager::GetPlayer();
    for (int i = 0; i < rows; i++) {
        HoleController* hole = gm->GetHole(i);
        // The last row keeps the player's own standing in sight.
        if (i == rows - 1 && player && player->rank > rows)
            hole = player;
        if (!hole)
            continue;
        SetShown(rankFrames[i].Get(), hole->holeIndex == 0);
        SetText(holeRanks[i].Get(),
                LeaderRowText(gm->GetHoleColor(hole->holeIndex), hole->GetPlayerName(), hole->score));
    }
}

void CanvasManager::UpdateFinalScore() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || gm->gameMode != GameMode::Battle)
        return;
    gm->SortHoles();
    for (size_t i = 0; i < holeNamesFinal.size(); i++) {
        HoleController* hole = gm->GetHole(static_cast<int>(i));
        if (!hole)
            continue;
        SetShown(rankFramesFinal[i].Get(), hole->holeIndex == 0);
        SetText(holeNamesFinal[i].Get(), FinalNameText(gm->GetHoleColor(hole->holeIndex), hole->GetPlayerName()));
        if (i < holePointsFinal.size())
            SetText(holePointsFinal[i].Get(), std::to_string(hole->score));
    }
    if (gm->curTime <= 0)
        MusicsManager::Get()->PlayWin();
    else
        MusicsManager::Get()->PlayLose();
}

void CanvasManager::OpenWinGame(bool isOpen) {
    GameManager* gm = GameManager::instance.Get();
    if (gm)
        gm->isPlay = !isOpen;
    AdManager::Instance()->ShowInterstitial("EndGame");
    if (!gm)
        return;
    // Until the result dialogs arrive both modes end on the plain dialog.
    if (gm->gameMode == GameMode::Battle) {
        SetShown(dialogMatchOver, isOpen);
        if (isOpen)
            UpdateFinalScore();
    } else if (gm->gameMode == GameMode::Single) {
        SetShown(dialogMatchOver, isOpen);
    }
}

void CanvasManager::OpenLoseGame(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogLose, isOpen);
}

void CanvasManager::OpenTimeOut(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = !isOpen;
    SetShown(dialogTimeOut, isOpen);
}

void CanvasManager::OpenHalfTime(bool isOpen) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->isMove = !isOpen;
    SetShown(dialogHalfTime, isOpen);
}

void CanvasManager::RequestReward(const std::string& placement) {
    if (!Network::IsReachable()) {
        OpenNoInternet(true);
        Debug::Log("Error. Check internet connection!");
        return;
    }
    OpenLoadingAds(true);
    Ref<CanvasManager> self(this);
    AdManager::Instance()->ShowRewardedVideo(placement, [self, placement](ShowResult result) {
        CanvasManager* canvas = self.Get();
        if (!canvas)
            return; // the HUD went with its scene while the video played
        canvas->OpenLoadingAds(false);
        if (result == ShowResult::Failed)
            Debug::Log("Ads failed");
        else if (result == ShowResult::Skipped)
            Debug::Log("Ads skipped");
        else
            canvas->GrantReward(placement);
    });
}

void CanvasManager::GrantReward(const std::string& placement) {
    GameManager* gm = GameManager::instance.Get();
    if (!gm)
        return;
    if (placement == "AddTime") {
        gm->ContinuePlaying(GameManager::BONUS_TIME);
        ShowJoystick(true);
        OpenTimeOut(false);
    } else if (placement == "Bigger") {
        if (PlayerController* player = GameManager::GetPlayer())
            player->FreeSizeUp(1.5f);
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
        OpenHalfTime(false);
    }
}

void CanvasManager::HalfTimeCancel() {
    AdManager::Instance()->ShowInterstitial("HalfTime");
    if (GameManager* gm = GameManager::instance.Get()) {
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
    }
    OpenHalfTime(false);
}

void CanvasManager::TimeOutCancel() {
    OpenTimeOut(false);
    OpenWinGame(true);
}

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
void CanvasManager::OpenLeaderBoard(bool isOpen) {
    SetShown(leaderBoardParent, isOpen);
}
void CanvasManager::PlayAnimRobotComing() {
    SetShown(animRobotComming, true);
}
void CanvasManager::PlayAnimRobotComing10s(bool isActive) {
    SetShown(animRobotComming10s, isActive);
}
void CanvasManager::PlayTutorArrow() {
    SetShown(tutorArrow, true);
}
void CanvasManager::StopTutorArrow() {
    SetShown(tutorArrow, false);
}
void CanvasManager::PlayTutorRobotArrived(bool isActive) {
    Toggle(tutorBossArrived, isActive);
}
void CanvasManager::PlayTutorFightBoss(bool isActive) {
    Toggle(tutorFightBoss, isActive);
}
void CanvasManager::PlayTutorBuildFortress(bool isActive) {
    Toggle(tutorBuildFortress, isActive);
}
void CanvasManager::StartTutorClick(bool isActive) {
    SetShown(tutorClick, isActive);
}
bool CanvasManager::GetTutorMove() const {
    return tutorMove && tutorMove->IsActiveInHierarchy();
}

void CanvasManager::StartTutorMove(bool isActive, bool isStartGame) {
    SetShown(tutorMove, isActive);
    if (!isActive && isStartGame)
        if (GameManager* gm = GameManager::instance.Get())
            gm->ContinuePlaying(gm->time);
}

void CanvasManager::OpenButtonsFight(bool isOpen) {
    SetShown(buttonsFightRobot, isOpen);
    if (!isOpen)
        return;
    SetShown(tutorClick, true);
    Transform* parent = buttonsFightParent.Get();
    if (!parent || parent->GetChildCount() == 0)
        return;
    bool anyActive = false;
    for (Transform* child : parent->Children())
        anyActive = anyActive || child->GetGameObject()->IsActiveInHierarchy();
    if (!anyActive)
        return; // drawing on would never end
    do {
        targetHandClick = parent->GetChild(Random::Range(0, static_cast<int>(parent->GetChildCount())));
    } while (!targetHandClick->GetGameObject()->IsActiveInHierarchy());
    StartCoroutine(handClick());
}

Routine CanvasManager::handClick() {
    while (true) {
        GameObject* hand = tutorClick.Get();
        Transform* target = targetHandClick.Get();
        if (!target || !hand || !hand->IsActiveInHierarchy())
            co_return;
        Transform* t = hand->GetTransform();
        float k = Mathf::Clamp(Time::unscaledDeltaTime * 8.0f, 0.0f, 1.0f);
        t->SetPosition(t->GetPosition() + (target->GetPosition() - t->GetPosition()) * k);
        // Real time: the hand keeps moving while the final fight holds the game frozen.
        co_await WaitForSecondsRealtime{Time::unscaledDeltaTime};
    }
}

void CanvasManager::OpenNoInternet(bool isOpen) {
    SetShown(panelNoInternet, isOpen);
}
void CanvasManager::OpenLoadingAds(bool isOpen) {
    SetShown(panelLoadingAds, isOpen);
}

void CanvasManager::LoadScene(int sceneId) {
    StartCoroutine(loadScene(sceneId));
}

Routine CanvasManager::loadScene(int sceneId) {
    Debug::LogError(fmt::format("LOAD SCENE {}", SceneIndexName(sceneId)));
    SetShown(loading, true);
    if (GameManager* gm = GameManager::instance.Get())
        gm->isPlay = false;
    loadOperation = SceneManager::LoadSceneAsync(sceneId, LoadSceneMode::Single);
    if (loadOperation)
        loadOperation->allowSceneActivation = true;
    float elapsed = 0.0f;
    while (true) {
        if (!loadOperation || loadOperation->isDone) {
            SetShown(loading, false);
            Debug::Log("Load inter");
            co_return;
        }
        // The bar runs on the physics step length, not the frame time.
        elapsed += Time::fixedDeltaTime;
        float bar = 100.0f * Mathf::Clamp(elapsed / 3.1f, 0.0f, 1.0f);
        if (Slider* slider = loadingBar.Get())
            slider->SetValue(bar);
        SetText(progressText.Get(), ReturningText(bar));
        co_await NextFrame{};
    }
}

void CanvasManager::ShowJoystick(bool isActive) {
    if (FloatingJoystick* stick = joystick.Get())
        stick->GetGameObject()->SetActive(isActive);
}

void CanvasManager::ShowFortressUI(bool isActive) {
    if (FortressProgressUI* ui = fortressUI.Get())
        ui->GetGameObject()->SetActive(isActive);
}
