// Development aids: the frames-per-second label (shown with F3) and the digit keys that hold the
// weapons.
#include "screens/hud/HudDevelopment.h"

#include "engine/core/DeveloperMode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "screens/hud/HudWidgets.h"

#include <cmath>
#include <fmt/format.h>

using namespace HudWidgets;

void HudDevelopment::Update() {
    UpdateFps();
    DevelopmentKeys();
}

void HudDevelopment::UpdateFps() {
    // A development aid, not part of the match: hidden until F3 asks for it.
    if (DeveloperMode::IsOn() && Input::GetKeyDown(KeyCode::F3))
        SetShown(textFps.Get() ? textFps->GetGameObject() : nullptr, !IsFpsShown());
    inteval -= Time::deltaTime;
    deltaTime += (Time::deltaTime - deltaTime) * 0.1f;
    if (inteval < 0.0f) {
        inteval = 1.0f;
        // A frozen game has no frame time to show.
        if (deltaTime > 0.0f)
            SetText(textFps.Get(), fmt::format("FPS: {}", static_cast<int>(std::ceil(1.0f / deltaTime))));
    }
}

bool HudDevelopment::IsFpsShown() const {
    Text* label = textFps.Get();
    return label && label->GetGameObject()->IsActiveSelf();
}

void HudDevelopment::DevelopmentKeys() {
    GameManager* gm = GameManager::instance.Get();
    if (!gm || !DeveloperMode::IsOn())
        return;
    for (int k = 1; k <= 8; k++)
        if (Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k)))
            gm->DealDamage(k - 1);
    for (int k = 1; k <= 8; k++)
        if (Input::GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + k)))
            gm->StopDealDamage(k - 1);
}
