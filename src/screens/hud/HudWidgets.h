#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <string>

// Small null-safe steps the HUD's files share: a missing piece of layout is skipped, not a crash.
namespace HudWidgets {
inline void SetShown(GameObject* go, bool isActive) {
    if (go)
        go->SetActive(isActive);
}
// The tutorials only change when their own flag differs.
inline void Toggle(GameObject* go, bool isActive) {
    if (go && go->IsActiveSelf() != isActive)
        go->SetActive(isActive);
}
inline void SetText(Text* text, std::string value) {
    if (text)
        text->text = std::move(value);
}
} // namespace HudWidgets
