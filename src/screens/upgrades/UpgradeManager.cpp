/*
 * Builds the upgrade panel's items, fills them from the saved levels and the upgrade table, and
 * slides the panel in and out. Start creates the items before it refreshes them, and starts the
 * tutorial last, because the tutorial chooses among items that must already carry their prices.
 * The item list is shared with the tutorial by pointer.
 */
#include "screens/upgrades/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "screens/home/HoleMainController.h"
#include "screens/upgrades/ItemUpgrade.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "screens/upgrades/TutorialUpgrade.h"
#include "services/save/DataGame.h"

void UpgradeManager::Awake() {
    instance = this;
    // Taken from the real state, so that the first OpenUpgrade call is not mistaken for a repeat.
    shown = GetGameObject()->IsActiveSelf();
    itemUpgradeList.clear();
}

void UpgradeManager::OnDestroy() {
    // A newer panel may have taken over `instance`; only the current holder clears it.
    if (instance.Get() == this)
        instance.Reset();
}

void UpgradeManager::Start() {
    CreateItems();
    UpdateItems();
    if (TutorialUpgrade* t = tutorial.Get())
        t->CheckTutor(DataGame::GetCurrentCoin());
}

void UpgradeManager::CreateItems() {
    if (!upgradeDatas || !itemUpgrade)
        return;
    for (int i = 0; i < TOTAL_UPGRADE_TYPE; i++) {
        auto type = static_cast<UpgradeType>(i);
        GameObject* copy = Instantiate(itemUpgrade, itemListParent.Get());
        copy->name = upgradeDatas->GetName(type);
        ItemUpgrade* item = copy->GetComponent<ItemUpgrade>();
        if (!item)
            continue;
        item->tutorial = tutorial.Get();
        itemUpgradeList.push_back(item);
        item->InitItem(upgradeDatas->GetUpgrade(type));
    }
    // The tutorial keeps the address of this member, not a copy, so it sees later changes to the
    // list and depends on this panel staying alive.
    if (TutorialUpgrade* t = tutorial.Get())
        t->itemUpgrades = &itemUpgradeList;
}

ItemUpgrade* UpgradeManager::Item(int index) const {
    return index >= 0 && index < static_cast<int>(itemUpgradeList.size()) ? itemUpgradeList[index] : nullptr;
}

void UpgradeManager::UpdateItems() {
    if (!GetGameObject()->IsActiveSelf() || !upgradeDatas)
        return;
    for (ItemUpgrade* item : itemUpgradeList) {
        int level = 0;
        switch (item->upgradeType) {
        case UpgradeType::SizeUp:
            level = DataGame::GetSizeUp();
            break;
        case UpgradeType::Speed:
            level = DataGame::GetSpeed();
            break;
        case UpgradeType::FortressPower:
            level = DataGame::GetPower();
            break;
        }
        // The effect grows linearly with the level: a factor of 0.1 at level 3 gives 0.3. The
        // price passed along is the one for going from this level to the next.
        float f = upgradeDatas->GetUpgradeFactor(item->upgradeType);
        item->UpdateItem(level, f * static_cast<float>(level), upgradeDatas->GetPrice(item->upgradeType, level));
    }
}

void UpgradeManager::OpenUpgrade(bool isOpen) {
    // `shown` is where the panel is headed, so that a slide still running is turned round rather
    // than finishing against the newer call.
    if (isOpen == shown)
        return;
    shown = isOpen;
    if (TutorialUpgrade* t = tutorial.Get())
        t->FollowPanel(isOpen);
    GameObject* go = GetGameObject();
    Transform* t = GetTransform();
    // Ends the earlier slide first, or two tweens would drive the same x.
    Tween::Kill(t);
    Vector3 p = t->GetLocalPosition();
    if (isOpen) {
        // A hidden panel starts from the left edge of its slide. One still sliding out is active
        // and keeps its x, so it turns back from where it is.
        if (!go->IsActiveSelf()) {
            t->SetLocalPosition({-SLIDE, p.y, p.z});
            go->SetActive(true);
        }
        Tween::LocalMoveX(t, 0.0f, SLIDE_SECONDS).SetUpdate(true);
        // Must follow SetActive, since UpdateItems returns at once on an inactive panel.
        UpdateItems();
        return;
    }
    if (HoleMainController* hole = HoleMainController::instance.Get())
        hole->SizeUp(0);
    // The panel can be destroyed before the slide ends, so the completion holds a Ref and checks
    // it instead of keeping a raw pointer.
    Ref<GameObject> self(go);
    Tween::LocalMoveX(t, -SLIDE, SLIDE_SECONDS).SetUpdate(true).OnComplete([self] {
        if (GameObject* g = self.Get()) {
            g->SetActive(false);
            Vector3 rest = g->GetTransform()->GetLocalPosition();
            g->GetTransform()->SetLocalPosition({0.0f, rest.y, rest.z});
        }
    });
}
