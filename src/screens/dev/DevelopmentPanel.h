#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

class GameObject;
class Text;

// The development panel's switch: its key opens and closes the panel in a match or at home. While
// open it shows the remote values and the local ad network's fill.
class DevelopmentPanel : public Component {
public:
    static constexpr KeyCode TOGGLE_KEY = KeyCode::F2;
    Ref<GameObject> panel;
    Ref<Text> fillText;

    void Update() override;
    void Toggle();
    // Every ad format fills, or none does.
    void ToggleFill();
    void Refresh();
};
