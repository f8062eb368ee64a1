#pragma once

#include "engine/ui/RectTransform.h"

class Button;
class SettingManager;
class Transform;

// The sound settings dialog on `canvas`, hidden, with `opener` showing it.
SettingManager* BuildSettingsDialog(Transform* canvas, Button* opener);
// A settings button on `canvas`, anchored by `anchor` at `position`, that opens a new dialog.
SettingManager* BuildSettingsAccess(Transform* canvas, AnchorPreset anchor, Vector2 position);
