#include "app/PageStatus.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "match/flow/GameManager.h"
#include "world/player/PlayerController.h"

#include <emscripten.h>

namespace {
EM_JS(void, SetPageState, (const char* scene, int player, double x, double z),
      { window.sinkholeState = {scene : UTF8ToString(scene), player : player != 0, x : x, z : z}; });
} // namespace

void PublishPageStatus() {
    Scene scene = SceneManager::GetActiveScene();
    PlayerController* player = GameManager::GetPlayer();
    Vector3 at = player ? player->GetTransform()->GetPosition() : Vector3{};
    SetPageState(scene.name.c_str(), player ? 1 : 0, at.x, at.z);
}
