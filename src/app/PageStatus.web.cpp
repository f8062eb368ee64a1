/*
 * Gathers the active scene, the player's position and the visible buttons into one JSON object and
 * hands it to the page's JavaScript. Each call builds the state afresh and replaces the previous
 * object whole, so a script should read window.sinkholeState again rather than keep it.
 */
#include "app/PageStatus.h"

#include "engine/core/ComponentRoster.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "world/player/PlayerController.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

namespace {
EM_JS(void, SetPageState, (const char* json), { window.sinkholeState = JSON.parse(UTF8ToString(json)); });

// The buttons on screen, each with its centre and size as fractions of the canvas (y down, as the
// page measures) and whether a press would take: a script taps where the game drew the button,
// whatever the layout.
nlohmann::json ShownButtons() {
    // Static, so one roster serves every call.
    static ComponentRoster<Button> buttons;
    nlohmann::json list = nlohmann::json::array();
    // At least 1, so that a screen size of 0 can't cause a division by zero.
    float w = static_cast<float>(std::max(1, Screen::width));
    float h = static_cast<float>(std::max(1, Screen::height));
    for (const Ref<Button>& b : buttons.Items()) {
        if (!b || !b->GetGameObject()->IsActiveInHierarchy())
            continue;
        auto* rt = b->GetComponent<RectTransform>();
        if (!rt)
            continue;
        Rect r = rt->GetScreenRect();
        Text* label = b->GetGameObject()->GetComponentInChildren<Text>();
        // On an 800 by 600 screen a centre at (200, 450) gives x = 0.25 and y = 1 - 0.75 = 0.25,
        // since the engine's y runs upwards.
        list.push_back({{"name", b->GetGameObject()->name},
                        {"label", label ? label->text : ""},
                        {"enabled", b->IsInteractable()},
                        {"x", r.Center().x / w},
                        {"y", 1.0f - r.Center().y / h},
                        {"w", r.width / w},
                        {"h", r.height / h}});
    }
    return list;
}
} // namespace

void PublishPageStatus() {
    Scene scene = SceneManager::GetActiveScene();
    PlayerController* player = GameManager::GetPlayer();
    // Without a player the position is only a default, so scripts should test "player" before
    // using x and z.
    Vector3 at = player ? player->GetTransform()->GetPosition() : Vector3{};
    nlohmann::json state{{"scene", scene.name},
                         {"player", player != nullptr},
                         {"x", at.x},
                         {"z", at.z},
                         {"buttons", ShownButtons()}};
    // With the replace handler, invalid UTF-8 in a name or label becomes a substitute character;
    // the default handler would throw.
    SetPageState(state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}
