#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

class Button;
class Component;
class GameObject;
class Text;
class Transform;

// The final fight's weapon buttons and the hand that points at one of them.
class HudWeapons {
public:
    Ref<GameObject> buttonsFightRobot;
    Ref<Transform> buttonsFightParent;
    Ref<GameObject> tutorClick;

    // One per weapon, under buttonsFightParent, as the layout made them.
    std::vector<Ref<Button>> buttonsFight;
    std::vector<Ref<Text>> buttonsFightText;
    // The button the hand moves to.
    Ref<Transform> targetHandClick;

    // Holding a button fires its weapon, letting go stops it.
    void Init();
    // Shows the row; the hand then moves to a shown button, on `host`'s routines.
    void OpenButtonsFight(bool isOpen, Component& host);
    void StartTutorClick(bool isActive);
    void ShowWeaponsOffered(int level);
    void SetWeaponCount(int index, int count);
    void DisableWeapon(int index);

private:
    Routine handClick();
};
