#pragma once

#include "engine/ui/RectTransform.h"

class Button;
class SettingManager;
class Transform;

// The sound settings dialog on `canvas`, hidden, with `opener` showing it.
SettingManager* BuildSettingsDialog(Transform* canvas, Button* opener);
// A settings button, anchored by `anchor` at `position`, that opens a new dialog on `canvas`. The button
// goes under `buttonParent` when given (a group of buttons shown and hidden together), else on `canvas`.
struct SettingsAccess {
    SettingManager* settings = nullptr;
    Button* open = nullptr;
};
SettingsAccess BuildSettingsAccess(Transform* canvas, AnchorPreset anchor, Vector2 position,
                                   Transform* buttonParent = nullptr);
