/*
 * Looks up states and parameters by name, returning a pointer to the first match in the
 * controller's own lists, or null.
 */
#include "engine/anim/AnimatorController.h"

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name)
            return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}
