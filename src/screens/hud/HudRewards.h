#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

class Button;

// The dialogs' reward buttons: "AddTime" on the time-out dialog, "Bigger" on the half-time one.
class HudRewards {
public:
    Ref<Button> btnAddTime;
    Ref<Button> btnBigger;

    // Each button asks for the rewarded video of its placement.
    void Init(const std::function<void(const std::string& placement)>& request);
};
