/*
 * Runs the upgrade tutorial, which picks an item, marks the others and glides a hand towards the
 * pick. CheckTutor either starts it or ends it from the coins and the saved flags, and NextUpgrade
 * picks again until nothing qualifies. `isTutor` gates every step, while the item list is borrowed
 * from the panel and must be set before a target can be chosen.
 */
#include "screens/upgrades/TutorialUpgrade.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "screens/upgrades/ItemUpgrade.h"
#include "services/save/DataGame.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get())
        g->SetActive(shown);
}
} // namespace

// Walks from the back and accepts equal prices, so the earliest of several equals wins. With 200
// coins and prices 100, 150, 100, the last item lowers `p` to 100, 150 is then too dear, and the
// first item replaces the last. A negative price, such as GetPrice's -1, marks an item with
// nothing to sell.
ItemUpgrade* TutorialUpgrade::CheapestAffordable(const std::vector<ItemUpgrade*>& items, int coins) {
    ItemUpgrade* best = nullptr;
    int p = coins;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        ItemUpgrade* item = *it;
        if (!item || item->IsMax() || item->price < 0)
            continue;
        if (p >= item->price) {
            best = item;
            p = item->price;
        }
    }
    return best;
}

void TutorialUpgrade::CheckTutor(int totalPrice) {
    if (DataGame::GetCurrentCoin() < totalPrice || !DataGame::GetTutorUpgrade()) {
        StopTutor();
        return;
    }
    isTutor = true;
    StartTutor();
}

void TutorialUpgrade::StartTutor() {
    if (!isTutor)
        return;
    if (!DataGame::IsTutorUpgradeCount()) {
        StopTutor();
        return;
    }
    DataGame::SetTutorUpgradeCount();
    Show(guildHand, true);
    Show(tutorPanel, true);
    NextUpgrade();
}

void TutorialUpgrade::NextUpgrade() {
    if (!isTutor || !itemUpgrades)
        return;
    ItemUpgrade* target = CheapestAffordable(*itemUpgrades, DataGame::GetCurrentCoin());
    if (!target) {
        StopTutor();
        return;
    }
    Debug::LogDebug(fmt::format("<color=FF0000>{}</color>", UpgradeTypeName(target->upgradeType)));
    for (ItemUpgrade* item : *itemUpgrades) {
        if (!item)
            continue;
        Show(item->arrow, item != target);
        Show(item->tutorUpgrade, item != target);
    }
    targetHand = target;
}

void TutorialUpgrade::FollowPanel(bool panelShown) {
    Show(guildHand, panelShown && isTutor);
    Show(tutorPanel, panelShown && isTutor);
}

void TutorialUpgrade::StopTutor() {
    isTutor = false;
    Debug::Log("STOP TUTOR");
    if (itemUpgrades)
        for (ItemUpgrade* item : *itemUpgrades) {
            if (!item)
                continue;
            Show(item->arrow, true);
            Show(item->tutorUpgrade, false);
        }
    Show(guildHand, false);
    Show(tutorPanel, false);
    targetHand.Reset();
    // The cleared flag is saved, so later CheckTutor calls end here again until something sets it.
    DataGame::SetTutorUpgrade(false);
}

void TutorialUpgrade::FixedUpdate() {
    ItemUpgrade* target = targetHand.Get();
    GameObject* hand = guildHand.Get();
    if (!isTutor || !target || !hand)
        return;
    Transform* t = hand->GetTransform();
    // Moves a fixed share of the remaining distance, so the hand slows as it arrives. A step of
    // 0.02 s gives 0.1: a gap of 100 becomes 90, then 81. The clamp prevents overshooting when a
    // step exceeds 0.2 s.
    float share = std::clamp(Time::fixedDeltaTime * HAND_FOLLOW, 0.0f, 1.0f);
    t->SetPosition(t->GetPosition() + (target->GetTransform()->GetPosition() - t->GetPosition()) * share);
}
