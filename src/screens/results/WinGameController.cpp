/*
 * Runs a result dialog from the swinging needle to the payout and the way home. StartBonus sets
 * the needle moving, LateUpdate turns its angle into `factor`, and both the plain reward and the
 * finished video end in Pay. payout.paid is the lock they share: Pay sets it and the other paths
 * check it before paying. `reward` must be set before StartBonus, since the figure on the button
 * is computed from it.
 */
#include "screens/results/WinGameController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/ads/RewardedVideo.h"
#include "screens/hud/CanvasManager.h"
#include "services/ads/AdManager.h"
#include "services/save/Balance.h"
#include "services/save/DataGame.h"
#include "services/types/SceneIndex.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

void WinGameController::Awake() {
    if (Button* b = btnNoThanks.Get())
        b->onClick.AddListener([this] { GetReward(); });
    if (Button* b = btnBonusReward.Get()) {
        b->onClick.AddListener([this] { GetBonusReward(); });
        auto* trigger = b->GetGameObject()->AddComponent<EventTrigger>();
        // The press stops the needle at once, while the click that starts the video comes only on
        // release. The guards match those of GetBonusReward.
        trigger->Add(EventTriggerType::PointerDown, [this](PointerEventData&) {
            if (!payout.paid && !waitingForVideo)
                HoldNeedle();
        });
    }
}

void WinGameController::Start() {
    // A bonus set before Start runs is lost.
    bonus = 0;
}

void WinGameController::LateUpdate() {
    GameObject* dialog = Dialog();
    Transform* needle = target.Get();
    if (!needle || !dialog || !dialog->IsActiveInHierarchy())
        return;
    // A video that did not finish also ends up here: OnVideo clears waitingForVideo, nothing is
    // paid, and the button is no longer pressed.
    if (needleHeld && !payout.paid && !waitingForVideo) {
        Button* b = btnBonusReward.Get();
        if (!b || !b->IsPressed()) {
            // Let go without a click, or the video did not finish: the needle swings on.
            needleHeld = false;
            Swing(needle->GetLocalEulerAngles().z);
        }
    }
    if (!needleHeld)
        UpdateFactor(needle->GetLocalEulerAngles().z);
}

void WinGameController::UpdateFactor(float zDegrees) {
    float z = std::fmod(zDegrees, 360.0f);
    if (z < 0.0f)
        z += 360.0f;
    float signedAngle = z >= 180.0f ? z - 360.0f : z;
    // The thresholds fall, so the first one the angle exceeds decides. With angles 80, 40, 0, -40,
    // -80 and factors 2, 3, 4, 5, a needle at 350 becomes -10, passes -40 first and gets 4. The
    // first angle is not compared.
    for (size_t i = 1; i < angles.size() && i - 1 < factors.size(); i++) {
        if (signedAngle > angles[i]) {
            ShowFactor(factors[i - 1]);
            return;
        }
    }
}

void WinGameController::ShowFactor(float value) {
    factor = value;
    if (Text* t = textBonusCoin.Get())
        t->text = fmt::format("<sprite=0>{}", static_cast<float>(reward) * factor);
}

long long WinGameController::Multiplied(float multiplier, int amount) {
    float product = multiplier * static_cast<float>(amount);
    if (!std::isfinite(product) || product < 0.0f)
        return 0;
    // The cap keeps the cast in range: the largest long long rounds up to 2^63 as a double, which
    // no longer fits.
    constexpr double LARGEST = static_cast<double>(std::numeric_limits<long long>::max() / 2);
    return static_cast<long long>(std::nearbyint(std::min(static_cast<double>(product), LARGEST)));
}

void WinGameController::StartBonus() {
    Transform* needle = target.Get();
    if (!needle || angles.empty()) {
        Debug::LogError("Needle null!!!");
        return;
    }
    needleHeld = false;
    // Rotate turns the needle from where it stands, so it lands on the last edge only if it was at
    // zero.
    needle->Rotate(Vector3{0.0f, 0.0f, angles.back()});
    // The needle starts on the edge of the last sector: the button shows that one from the start.
    if (!factors.empty())
        ShowFactor(factors[std::min(factors.size(), angles.size() - 1) - 1]);
    Swing(angles.back());
}

void WinGameController::Swing(float fromDegrees) {
    Transform* needle = target.Get();
    if (!needle || angles.empty())
        return;
    // The old tween has to go first, or two would move the same needle.
    bonusTween.Kill();
    const float from = angles.back(), to = angles.front();
    float z = std::fmod(fromDegrees, 360.0f);
    z = z >= 180.0f ? z - 360.0f : (z < -180.0f ? z + 360.0f : z);
    float arc = std::abs(to - from);
    // The share of the arc still ahead: between -80 and 80, a needle at 40 has 40 of 160 degrees
    // left, so 0.25 of a leg, or 0.125 seconds.
    float part = arc > 0.0f ? std::clamp(std::abs(to - z) / arc, 0.0f, 1.0f) : 0.0f;
    if (part >= 1.0f) {
        bonusTween = Tween::LocalRotate(needle, Vector3{0.0f, 0.0f, to}, NEEDLE_LEG_SECONDS)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Yoyo);
        return;
    }
    // From where the needle stands on to the far end at the same pace, then back and forth.
    Ref<Transform> ref(needle);
    // A yoyo started here would turn back at this point instead of the far edge, so a single short
    // leg comes first.
    bonusTween = Tween::LocalRotate(needle, Vector3{0.0f, 0.0f, to}, NEEDLE_LEG_SECONDS * part)
                     .SetEase(Ease::Linear)
                     .OnComplete([this, ref, from] {
                         if (Transform* t = ref.Get())
                             bonusTween = Tween::LocalRotate(t, Vector3{0.0f, 0.0f, from}, NEEDLE_LEG_SECONDS)
                                              .SetEase(Ease::Linear)
                                              .SetLoops(-1, LoopType::Yoyo);
                     });
}

void WinGameController::StopBonus() {
    bonusTween.Kill();
}

void WinGameController::HoldNeedle() {
    Transform* needle = target.Get();
    if (!needle)
        return;
    // The press arrives before this frame's tweens run: the needle still stands as last drawn.
    bonusTween.Kill();
    // LateUpdate skips the factor while the needle is held, so it is fixed here from the drawn
    // angle.
    UpdateFactor(needle->GetLocalEulerAngles().z);
    needleHeld = true;
}

void WinGameController::SetBonus(int value) {
    bonus = value == -1 ? bonus + BonusStep() : value;
}

void WinGameController::GetReward() {
    if (payout.paid)
        return;
    Pay(reward, false, 1.0f);
}

void WinGameController::GetBonusReward() {
    if (payout.paid || waitingForVideo)
        return;
    CanvasManager* canvas = CanvasManager::instance.Get();
    RewardedVideo video = canvas ? canvas->dialogs.Video() : RewardedVideo{};
    if (!video.NetworkReady())
        return;
    // A click with no press before it (a key, a pad): the needle stops now, as it is drawn.
    if (!needleHeld)
        HoldNeedle();
    // Set before Play, so a callback that comes at once is not overwritten. It also keeps
    // LateUpdate from releasing a needle held by a key click, where the button is not pressed.
    waitingForVideo = true;
    // The callback may come after this component is gone, so it holds a Ref and checks it.
    Ref<WinGameController> self(this);
    video.Play(Placement(), [self](ShowResult result) {
        if (WinGameController* controller = self.Get())
            controller->OnVideo(static_cast<int>(result));
    });
}

void WinGameController::OnVideo(int result) {
    // Cleared for any result, so the bonus button can be tried again after an unfinished video.
    waitingForVideo = false;
    // The plain reward may have been taken while the video played: nothing is paid twice.
    if (static_cast<ShowResult>(result) == ShowResult::Finished && !payout.paid)
        Pay(Multiplied(factor, reward), true, factor);
}

void WinGameController::Pay(long long amount, bool isBonus, float multiplier) {
    bonusTween.Kill();
    int before = DataGame::GetCurrentCoin();
    int after = Balance::AfterReward(before, amount);
    if (CanvasManager* canvas = CanvasManager::instance.Get())
        canvas->SetCoin(after);
    else
        Debug::LogError("CanvasManager null!!!");
    // The balance is read again so that the payout records the coins really added; without a
    // canvas nothing was stored and the amount is 0.
    long long added = static_cast<long long>(DataGame::GetCurrentCoin()) - before;
    payout = Payout{true, isBonus, multiplier,
                    static_cast<int>(std::clamp<long long>(added, 0, std::numeric_limits<int>::max()))};
    ReturnToHome(RETURN_DELAY);
    // The dialog stays up during the return delay, so its buttons are switched off.
    for (Button* b : {btnNoThanks.Get(), btnBonusReward.Get()})
        if (b)
            b->interactable = false;
}

void WinGameController::ReturnToHome(float timeDelay) {
    // A second call restarts the delay instead of running two trips home.
    StopCoroutine(returnToHomeIE);
    returnToHomeIE = StartCoroutine(returnToHome(timeDelay));
}

Routine WinGameController::returnToHome(float timeDelay) {
    co_await WaitForSeconds{timeDelay};
    if (GameObject* dialog = Dialog())
        dialog->SetActive(false);
    // The outcome and the payout have played: the interstitial covers only the way home.
    AdManager::Instance()->ShowInterstitial("EndGame");
    if (CanvasManager* canvas = CanvasManager::instance.Get())
        canvas->LoadScene(static_cast<int>(SceneIndex::Gameplay));
}

const MatchResult& WinGameController::Result() {
    // Static, because the caller receives a reference that must outlive this call.
    static const MatchResult none;
    if (GameManager* gm = GameManager::instance.Get())
        return gm->Result();
    Debug::LogError("GameManager null!!!");
    return none;
}

std::string WinGameController::CoinText(int coins) {
    return fmt::format("<sprite=0> {}", coins);
}
