// The final fight's weapon buttons and the hand that points at one of them.
#include "screens/hud/HudWeapons.h"

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudWidgets.h"

using namespace HudWidgets;

// Ties each button's press and release to the weapon of the same index. Call it once, when the
// buttons are filled in, since every call adds another trigger to each button.
void HudWeapons::Init() {
    if (GameManager* gm = GameManager::instance.Get())
        gm->weaponButtonCount = static_cast<int>(buttonsFight.size());
    for (size_t i = 0; i < buttonsFight.size(); i++) {
        Button* button = buttonsFight[i].Get();
        if (!button)
            continue;
        auto* trigger = button->GetGameObject()->AddComponent<EventTrigger>();
        // The handlers run long after the loop, so they capture this copy by value and look up the
        // GameManager at each event.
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
}

void HudWeapons::StartTutorClick(bool isActive) {
    SetShown(tutorClick, isActive);
}

// The level is the highest index offered: level 2 shows buttons 0, 1 and 2, and a negative level
// hides them all.
void HudWeapons::ShowWeaponsOffered(int level) {
    for (size_t i = 0; i < buttonsFight.size(); i++)
        if (Button* button = buttonsFight[i].Get())
            button->GetGameObject()->SetActive(static_cast<int>(i) <= level);
}

void HudWeapons::SetWeaponCount(int index, int count) {
    if (index >= 0 && index < static_cast<int>(buttonsFightText.size()))
        if (Text* label = buttonsFightText[static_cast<size_t>(index)].Get())
            label->text = std::to_string(count);
}

void HudWeapons::DisableWeapon(int index) {
    if (index >= 0 && index < static_cast<int>(buttonsFight.size()))
        if (Button* button = buttonsFight[static_cast<size_t>(index)].Get())
            button->interactable = false;
}

void HudWeapons::OpenButtonsFight(bool isOpen, Component& host) {
    // The panel is shown before the search below, because a child counts as active in the
    // hierarchy only when its parents are active too.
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
    // A hidden child is drawn again until an active one comes up, so the hand points at a weapon
    // the player can see.
    do {
        targetHandClick = parent->GetChild(Random::Range(0, static_cast<int>(parent->GetChildCount())));
    } while (!targetHandClick->GetGameObject()->IsActiveInHierarchy());
    // The routine ends with its host, which owns this widget.
    host.StartCoroutine(handClick());
}

// Glides the hand to the chosen button and ends once the hand is hidden or the target is gone, so
// StartTutorClick(false) also stops this routine; only OpenButtonsFight starts it again.
Routine HudWeapons::handClick() {
    while (true) {
        GameObject* hand = tutorClick.Get();
        Transform* target = targetHandClick.Get();
        if (!target || !hand || !hand->IsActiveInHierarchy())
            co_return;
        Transform* t = hand->GetTransform();
        // The share of the remaining distance covered in one pass: a frame of 0.025 s gives 0.2,
        // and from 0.125 s up the hand lands on the button at once. Unscaled time is needed here
        // as well, since a frozen game would make the share zero.
        float k = Mathf::Clamp(Time::unscaledDeltaTime * 8.0f, 0.0f, 1.0f);
        t->SetPosition(t->GetPosition() + (target->GetPosition() - t->GetPosition()) * k);
        // Real time: the hand keeps moving while the final fight holds the game frozen.
        co_await WaitForSecondsRealtime{Time::unscaledDeltaTime};
    }
}
