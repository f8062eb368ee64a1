#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class ItemUpgrade;

// After a lost Single match: a hand points at the cheapest upgrade the player can afford, the
// other items dimmed, until nothing affordable is left; then it clears its flag.
class TutorialUpgrade : public Component {
public:
    const std::vector<ItemUpgrade*>* itemUpgrades = nullptr; // the panel's own list
    Ref<GameObject> tutorPanel;
    Ref<GameObject> guildHand;
    bool isTutor = false;

    static constexpr float HAND_FOLLOW = 5.0f;

    void CheckTutor(int totalPrice);
    void NextUpgrade();
    // The hand and its banner point at the upgrade panel: they leave with it (in Battle, behind the
    // shop) and come back with it while the tutorial runs.
    void FollowPanel(bool panelShown);
    void FixedUpdate() override;
    ItemUpgrade* Target() const { return targetHand.Get(); }

    // The item that is not at its maximum with the lowest price not above `coins`; among equal prices
    // the one nearest the start of the list. None when nothing is affordable.
    static ItemUpgrade* CheapestAffordable(const std::vector<ItemUpgrade*>& items, int coins);

private:
    void StartTutor();
    void StopTutor();
    Ref<ItemUpgrade> targetHand;
};
