/*
 * Joins the match to the HUD's widgets: most calls go straight to the widget that owns the
 * display, and the rest coordinate several widgets with the match. Awake registers the instance
 * and connects the match's signals; Init wires the buttons and only then lets the per-frame work
 * of the status and development widgets begin. The dialogs' buttons lead back into the
 * GameManager, which resumes or ends the match. Rewarded videos go through RequestReward, and
 * GrantReward pays once the video has finished.
 */
#include "screens/hud/CanvasManager.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/flow/GameManager.h"
#include "screens/currency/CurrencyCounter.h"
#include "screens/hud/HudWidgets.h"
#include "screens/results/WinGameController.h"
#include "services/ads/AdManager.h"
#include "world/player/PlayerController.h"
#include "world/state/MatchContext.h"

CanvasManager::CanvasManager() = default;
CanvasManager::~CanvasManager() = default;

void CanvasManager::Awake() {
    // Only the first instance becomes the HUD anchor and listens to the match; a second one would
    // show every report twice.
    if (!instance) {
        instance = this;
        MatchContext::Current().hudAnchor = GetTransform();
        ListenToMatch();
    }
}

void CanvasManager::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
    // The handlers capture this object, so their connections must not outlive it.
    matchConnections.clear();
}

void CanvasManager::Update() {
    // Runs on unscaled time, so the tutorials keep their pace when game time is slowed or stopped.
    tutorials.Update(Time::unscaledDeltaTime);
    if (initialised)
        development.Update();
}

void CanvasManager::FixedUpdate() {
    if (initialised)
        status.FollowPlayer();
}

// Meant to run once per HUD: a second call would add the cancel listeners again, and one press
// would then act twice.
void CanvasManager::Init() {
    rewards.Init([this](const std::string& placement) { RequestReward(placement); });
    if (Button* b = dialogs.btnHalfTimeCancel.Get())
        b->onClick.AddListener([this] { HalfTimeCancel(); });
    if (Button* b = dialogs.btnTimeOutCancel.Get())
        b->onClick.AddListener([this] { TimeOutCancel(); });
    weapons.Init();
    // The weapon buttons start hidden; the match's weaponButtons signal shows them for the final
    // fight.
    OpenButtonsFight(false);
    initialised = true;
}

void CanvasManager::OpenWinGame(bool isOpen) {
    GameManager* gm = GameManager::instance.Get();
    // Play stops or resumes before the mode is checked, so this takes effect even in a mode that
    // has no result dialog here.
    if (gm)
        gm->isPlay = !isOpen;
    // The match-end interstitial waits for the way home (the result dialog asks for it): the
    // robot's fall, the kick or the eaten hole plays out in sight, and so does the payout.
    if (!gm || (gm->gameMode != GameMode::Battle && gm->gameMode != GameMode::Single))
        return;
    // Battle and Single may each have their own result dialog, so the controller is looked up by
    // mode.
    WinGameController* controller = dialogs.Result(gm->gameMode);
    if (!controller) {
        Debug::LogError("Result dialog null!!!");
        return;
    }
    // Closing ends after this step; the raising, the final score and the reward belong to opening
    // alone, so a close cannot start a payout.
    HudWidgets::SetShown(controller->Dialog(), isOpen);
    if (!isOpen)
        return;
    RaiseResult(*controller);
    if (gm->gameMode == GameMode::Battle)
        leaderboard.UpdateFinalScore();
    controller->StartBonus();
    controller->SetReward();
}

// The opponents' screen-edge markers join the canvas after the layout was built, so they would draw
// over the result; the dialog, the counters and the panels above it come to the front again.
void CanvasManager::RaiseResult(WinGameController& controller) {
    // Later siblings draw over earlier ones, so the order of these calls is the stacking order:
    // the dialog lowest, then the counters, the message panels, and scene loading in front of them
    // all.
    controller.GetTransform()->SetAsLastSibling();
    currency.Raise();
    dialogs.RaisePanels();
    sceneLoading.Raise();
}

void CanvasManager::HalfTimeCancel() {
    AdManager::Instance()->ShowInterstitial("HalfTime");
    if (GameManager* gm = GameManager::instance.Get()) {
        // The flag marks the break as taken before play goes on. The 0 means no bonus time, where
        // the "AddTime" reward passes BONUS_TIME.
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
    }
    OpenHalfTime(false);
}

void CanvasManager::TimeOutCancel() {
    // The dialog closes first, because EndMatch leads to the result dialog, which would otherwise
    // open with the time-out question still up.
    OpenTimeOut(false);
    // The match ranks its holes for the last time and tells us to open the end dialog.
    if (GameManager* gm = GameManager::instance.Get())
        gm->EndMatch();
    else
        OpenWinGame(true);
}

void CanvasManager::RequestReward(const std::string& placement) {
    // The answer may come much later, so the callback keeps a reference to test and its own copy
    // of the placement. Any result other than Finished grants nothing and leaves the dialog open
    // for another choice.
    Ref<CanvasManager> self(this);
    dialogs.Video().Show(placement, [self, placement](ShowResult result) {
        // The HUD may have gone with its scene while the video played.
        if (CanvasManager* canvas = self.Get(); canvas && result == ShowResult::Finished)
            canvas->GrantReward(placement);
    });
}

void CanvasManager::GrantReward(const std::string& placement) {
    // Both rewards act on the running match, so without a GameManager nothing is granted. A
    // placement that matches neither name is ignored.
    GameManager* gm = GameManager::instance.Get();
    if (!gm)
        return;
    if (placement == "AddTime") {
        // Time is added before the time-out dialog closes, and the joystick is shown again so that
        // the player can steer.
        gm->ContinuePlaying(GameManager::BONUS_TIME);
        ShowJoystick(true);
        OpenTimeOut(false);
    } else if (placement == "Bigger") {
        // Without a player the growth is skipped, but the break still ends; otherwise the match
        // would stay halted behind the dialog. The rest follows HalfTimeCancel, without its
        // interstitial.
        if (PlayerController* player = GameManager::GetPlayer())
            player->FreeSizeUp(1.5f);
        gm->isHalfTime = true;
        gm->ContinuePlaying(0);
        OpenHalfTime(false);
    }
}

// The façade's names, each handed to the widget that owns what it shows.
void CanvasManager::SetTextTime(float time) {
    status.SetTextTime(time);
}
void CanvasManager::SetRobotTime(float time) {
    status.SetRobotTime(time);
}
void CanvasManager::SetTextPoint(int point, bool isActive) {
    status.SetTextPoint(point, isActive);
}
void CanvasManager::SetFortressUI(FortressProgressUI* ui) {
    // The boss listener copies this reference into the fortress when its started signal fires, so
    // a panel set after that does not reach that fortress.
    status.fortressUI = ui;
}
FortressProgressUI* CanvasManager::GetFortressUI() const {
    return status.fortressUI.Get();
}
void CanvasManager::ShowJoystick(bool isActive) {
    status.ShowJoystick(isActive);
}
void CanvasManager::ShowFortressUI(bool isActive) {
    status.ShowFortressUI(isActive);
}
void CanvasManager::UpdateScore() {
    leaderboard.UpdateScore();
}
void CanvasManager::UpdateFinalScore() {
    leaderboard.UpdateFinalScore();
}
void CanvasManager::OpenLeaderBoard(bool isOpen) {
    leaderboard.Open(isOpen);
}
void CanvasManager::OpenLoseGame(bool isOpen) {
    dialogs.OpenLoseGame(isOpen);
}
void CanvasManager::OpenTimeOut(bool isOpen) {
    dialogs.OpenTimeOut(isOpen);
}
void CanvasManager::OpenHalfTime(bool isOpen) {
    dialogs.OpenHalfTime(isOpen);
}
void CanvasManager::OpenNoInternet(bool isOpen) {
    dialogs.OpenNoInternet(isOpen);
}
void CanvasManager::OpenLoadingAds(bool isOpen) {
    dialogs.OpenLoadingAds(isOpen);
}
void CanvasManager::PlayAnimRobotComing() {
    tutorials.PlayAnimRobotComing();
}
void CanvasManager::PlayAnimRobotComing10s(bool isActive) {
    tutorials.PlayAnimRobotComing10s(isActive);
}
void CanvasManager::PlayTutorArrow() {
    tutorials.PlayTutorArrow();
}
void CanvasManager::StopTutorArrow() {
    tutorials.StopTutorArrow();
}
void CanvasManager::PlayTutorRobotArrived(bool isActive) {
    // The boss listener hides the building hint before it shows this one; a direct call does not.
    tutorials.PlayTutorRobotArrived(isActive);
}
void CanvasManager::PlayTutorFightBoss(bool isActive) {
    tutorials.PlayTutorFightBoss(isActive);
}
void CanvasManager::PlayTutorBuildFortress(bool isActive) {
    tutorials.PlayTutorBuildFortress(isActive);
}
bool CanvasManager::GetTutorMove() const {
    return tutorials.GetTutorMove();
}
void CanvasManager::StartTutorMove(bool isActive, bool isStartGame) {
    tutorials.StartTutorMove(isActive, isStartGame);
}
void CanvasManager::StartTutorClick(bool isActive) {
    weapons.StartTutorClick(isActive);
}
void CanvasManager::OpenButtonsFight(bool isOpen) {
    // Besides the match's own signal, the robot's kicking signal comes here with false, so the
    // buttons are gone while it kicks.
    weapons.OpenButtonsFight(isOpen, *this);
}
void CanvasManager::LoadScene(int sceneId) {
    sceneLoading.LoadScene(sceneId, *this);
}
void CanvasManager::SetTextCoin(int value) {
    currency.SetTextCoin(value);
}
void CanvasManager::SetTextGem(int value) {
    currency.SetTextGem(value);
}
void CanvasManager::SetCoin(int value) {
    // The short form shows the text and uses the counter's default time; callers that need another
    // pace use the overload below.
    currency.SetCoin(value, true, CurrencyCounter::DEFAULT_TIME);
}
void CanvasManager::SetCoin(int value, bool isShowText, float time) {
    currency.SetCoin(value, isShowText, time);
}
void CanvasManager::SetGem(int value) {
    // The value is the new balance and not the amount gained: the robot's payout arrives as the
    // current gems with the reward already worked in by Balance::AfterReward.
    currency.SetGem(value, true, CurrencyCounter::DEFAULT_TIME);
}
void CanvasManager::SetGem(int value, bool isShowText, float time) {
    currency.SetGem(value, isShowText, time);
}
bool CanvasManager::IsFpsShown() const {
    return development.IsFpsShown();
}
