/*
 * Works the home screen one button press at a time, from when the screen has started until Play is
 * pressed. Update turns to Single and buys one upgrade per pass, then sets shopped and turns to
 * the mode to play. A HomeVisit, when the caller gave one, gets the coins and levels before the
 * first press and again just before Play.
 */
#include "play/HomeAutopilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "screens/home/MainHome.h"
#include "screens/upgrades/ItemUpgrade.h"
#include "screens/upgrades/TutorialUpgrade.h"
#include "screens/upgrades/UpgradeManager.h"
#include "services/save/DataGame.h"

namespace {
bool Usable(const Ref<Button>& b) {
    return b && b->GetGameObject()->IsActiveInHierarchy() && b->IsInteractable();
}
} // namespace

void HomeAutopilot::Record(int (&levels)[3]) const {
    levels[0] = DataGame::GetSizeUp();
    levels[1] = DataGame::GetSpeed();
    levels[2] = DataGame::GetPower();
}

void HomeAutopilot::Update() {
    MainHome* home = MainHome::instance.Get();
    if (!home || !home->HasStarted() || pressedPlay)
        return;
    if (!started) {
        started = true;
        // Settled before the first arrow press, because turning the carousel to Single changes the
        // mode that is read here.
        playMode = mode.value_or(DataGame::GetMode());
        if (visit) {
            visit->coinsBefore = DataGame::GetCurrentCoin();
            Record(visit->levelsBefore);
        }
    }
    wait -= Time::deltaTime;
    // The wait keeps running down while the carousel moves, so a press can follow on the frame it
    // stops.
    if (wait > 0.0f || home->switchModeIE.IsRunning())
        return;
    wait = PAUSE_SECONDS;
    // The panel shows in Single only: shop there first, then turn to the mode to play.
    GameMode target = shopped ? playMode : GameMode::Single;
    if (DataGame::GetMode() != target) {
        Ref<Button>& arrow = target == GameMode::Battle ? home->btnRight : home->btnLeft;
        if (Usable(arrow))
            arrow->onClick.Invoke();
        return;
    }
    if (!shopped) {
        UpgradeManager* panel = UpgradeManager::instance.Get();
        if (panel && panel->IsShown() && panel->GetGameObject()->IsActiveInHierarchy()) {
            ItemUpgrade* item = TutorialUpgrade::CheapestAffordable(panel->itemUpgradeList, DataGame::GetCurrentCoin());
            if (item && Usable(item->btnBuy)) {
                if (visit)
                    visit->bought.push_back(UpgradeTypeName(item->upgradeType));
                // shopped stays false, so the next pass chooses again with the coins left after
                // this purchase.
                item->btnBuy->onClick.Invoke();
                return;
            }
        }
        // Also reached when the panel is not shown, so that a missing panel cannot hold up the
        // match.
        shopped = true;
        return;
    }
    if (Usable(home->btnPlay)) {
        if (visit) {
            visit->coinsAfter = DataGame::GetCurrentCoin();
            Record(visit->levelsAfter);
            visit->played = true;
        }
        pressedPlay = true;
        home->btnPlay->onClick.Invoke();
    }
}
