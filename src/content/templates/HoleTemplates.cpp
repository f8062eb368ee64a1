#include "content/templates/HoleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "match/hole/HoleController.h"
#include "match/opponents/HoleOpponentController.h"
#include "match/player/PlayerController.h"

#include <fmt/format.h>

namespace {

// What every hole carries: a body moved by velocity that never tips or sinks, the opening's trigger
// and a skin holder.
void HoleBody(GameObject& root, HoleController& hole, int index) {
    root.tag = "Hole";
    root.GetTransform()->SetLocalScale(Vector3{HOLE_START_SCALE, 1.0f, HOLE_START_SCALE});
    auto* trigger = root.AddComponent<SphereCollider>();
    trigger->SetRadius(0.5f);
    trigger->SetTrigger(true);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(FREEZE_POSITION_Y | FREEZE_ROTATION);
    GameObject* skin = GameObject::Create("Skin", root.GetTransform());
    (void)skin;
    hole.holeIndex = index;
    hole.speed = 5.0f;
}

void Player(GameObject& root, int index) {
    auto* player = root.AddComponent<PlayerController>();
    HoleBody(root, *player, index);
    player->playerName = "You";
}

// The rivals' grades, strongest first; a match has two of each and two more wanderers.
constexpr HoleIntelligence GRADES[BATTLE_HOLE_COUNT - 1] = {
    HoleIntelligence::Smart,  HoleIntelligence::Smart, HoleIntelligence::Normal, HoleIntelligence::Normal,
    HoleIntelligence::Normal, HoleIntelligence::Idiot, HoleIntelligence::Idiot,  HoleIntelligence::Idiot};

} // namespace

void RegisterHoleTemplates() {
    Resources::Register("HolePrefabs/Player/Player", [](GameObject& root) { Player(root, 0); });
    Resources::Register("HolePrefabs/Holes", [](GameObject& root) {
        // The holes start on a ring around the spawn point, the player's in front.
        for (int i = 0; i < BATTLE_HOLE_COUNT; i++) {
            GameObject* go = GameObject::Create(fmt::format("Hole{}", i), root.GetTransform());
            float angle = glm::radians(360.0f / BATTLE_HOLE_COUNT * i);
            float radius = i == 0 ? 0.0f : 22.0f;
            go->GetTransform()->SetLocalPosition(Vector3{radius * std::sin(angle), 0.0f, radius * std::cos(angle)});
            if (i == 0) {
                Player(*go, 0);
                continue;
            }
            auto* rival = go->AddComponent<HoleOpponentController>();
            HoleBody(*go, *rival, i);
            rival->holeIntell = GRADES[i - 1];
        }
    });
}
