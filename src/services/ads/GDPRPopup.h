#pragma once

#include "engine/core/Component.h"

// The consent popup: each button passes the player's choice to the ad service and hides the popup.
// The choice is not stored.
class GDPRPopup : public Component {
public:
    void OnClickAgree();
    void OnClikNoAgree();
};
