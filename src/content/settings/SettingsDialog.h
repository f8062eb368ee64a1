#pragma once

class Button;
class SettingManager;
class Transform;

// The sound settings dialog on `canvas`, hidden, with `opener` showing it.
SettingManager* BuildSettingsDialog(Transform* canvas, Button* opener);
// A settings button at `position` from the top right of `canvas` that opens a new dialog.
SettingManager* BuildSettingsAccess(Transform* canvas, float x, float y);
