/*
 * Each switch writes both animator values, so one is 1 while the other is 0. Without an animator
 * the calls do nothing.
 */
#include "world/ambience/CharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void CharacterController::Awake() {
    // An animator assigned beforehand is kept.
    if (!anim)
        anim = GetComponentInChildren<Animator>(true);
}

void CharacterController::SetWalk() {
    if (Animator* a = anim.Get()) {
        a->SetFloat(WALK, 1.0f);
        a->SetFloat(FALL, 0.0f);
    }
}

void CharacterController::SetFall() {
    if (Animator* a = anim.Get()) {
        a->SetFloat(WALK, 0.0f);
        a->SetFloat(FALL, 1.0f);
    }
}
