#include "content/templates/HoleTemplates.h"

#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/ShapeMeshes.h"
#include "content/skins/HoleRimColor.h"
#include "content/templates/HoleGroundLink.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Color.h"
#include "engine/render/HoleOpening.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/hole/BottomOfHole.h"
#include "world/hole/DrawPolygonToCircle.h"
#include "world/hole/OnChangePosition.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/hole/SwallowNames.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/player/LevelUpBurst.h"
#include "world/player/PlayerController.h"
#include "world/player/RadialFillPoint.h"
#include "world/player/SwallowEffects.h"

#include <cmath>
#include <fmt/format.h>

namespace {

// A layer the level must have defined; an unknown name would put the parts on no real layer, where
// they meet everything.
int LevelLayer(const char* name) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) {
        Debug::LogError(fmt::format("Hole layer {} null!!!", name));
        return 0;
    }
    return layer;
}

Rigidbody* Kinematic(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
}

// Everything a hole carries: its opening's trigger, the rim, the bottom sensor, the private ground
// copy with its 2D outlines, and the skin holder. The player's hole is a body moved by velocity
// that never tips or sinks; the rivals are moved by their navigation agents.
void HoleParts(GameObject& root, HoleController& hole, int index, bool byVelocity) {
    int holeLayer = LevelLayer(HOLE_PARTS_LAYER);
    int rimLayer = LevelLayer(HOLE_RIM_LAYER);
    root.tag = SwallowNames::HOLE_TAG;
    root.layer = holeLayer;
    root.GetTransform()->SetLocalScale(Vector3{HOLE_START_SCALE});

    // The outlines live in the 2D plane, (x, y) standing for the ground's (x, z).
    // They and the ground copy stand apart from the hole, which moves and grows.
    GameObject* outline = GameObject::Create(root.name + "Outline");
    auto* holeOutline = outline->AddComponent<PolygonCollider2D>();
    outline->AddComponent<DrawPolygonToCircle>()->polyCollider = holeOutline;
    GameObject* groundOutline = GameObject::Create(root.name + "GroundOutline");
    auto* groundPaths = groundOutline->AddComponent<PolygonCollider2D>();
    GameObject* copy = GameObject::Create(root.name + "GroundCopy");
    copy->layer = LevelLayer(GROUND_LAYER);
    copy->GetTransform()->SetRotation(Quat::Euler(90, 0, 0));
    auto* copyCollider = copy->AddComponent<MeshCollider>();

    if (byVelocity) {
        auto* body = root.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetConstraints(FREEZE_POSITION_Y | FREEZE_ROTATION);
    } else {
        Kinematic(&root);
    }
    auto* trigger = root.AddComponent<MeshCollider>();
    trigger->SetConvex(true);
    trigger->SetSharedMesh(ShapeMeshes::Prism(12, 0.5f, -4.0f, 1.0f));
    trigger->SetTrigger(true);
    hole.holeIndex = index;
    hole.holeDatas = ScriptableHoleData::Default();
    hole.holeTrigger = trigger;
    root.AddComponent<HoleGroundLink>(); // before the ground copy, so the patch moves first
    auto* change = root.AddComponent<OnChangePosition>();
    change->hole2DCollider = holeOutline;
    change->ground2DCollider = groundPaths;
    change->generateMeshCollider = copyCollider;
    change->playerNum = 0;

    GameObject* rim = GameObject::Create("Rim", root.GetTransform());
    rim->tag = SwallowNames::HOLE_COLLIDER_TAG;
    rim->layer = rimLayer;
    Kinematic(rim);
    auto* rimCollider = rim->AddComponent<CompoundCollider>();
    rimCollider->SetBoxes(ShapeMeshes::TubeWall(16, 0.5f, 0.6f, -7.0f, 0.0f));
    hole.holeCollider = rimCollider;

    GameObject* bottom = GameObject::Create("Bottom", root.GetTransform());
    bottom->layer = rimLayer;
    Kinematic(bottom);
    auto* sensor = bottom->AddComponent<MeshCollider>();
    sensor->SetConvex(true);
    sensor->SetSharedMesh(ShapeMeshes::Prism(8, 0.5f, -7.0f, -5.0f));
    sensor->SetTrigger(true);
    bottom->AddComponent<BottomOfHole>()->hole = &hole;

    hole.holeSkin = GameObject::Create("Skin", root.GetTransform());
    // The drawn opening: the ground is left out inside it, with a band in the hole's colour.
    root.AddComponent<HoleOpening>();
    root.AddComponent<HoleRimColor>();
}

void Player(GameObject& root) {
    auto* player = root.AddComponent<PlayerController>();
    root.AddComponent<SwallowEffects>();
    root.AddComponent<LevelUpBurst>();
    HoleParts(root, *player, 0, true);
    player->playerName = "You";
    player->speed = 9.0f;
    player->obstacleInvisibleMat = CityMaterials::SeeThrough();
    // The progress arc: a flat ring around the opening, drawn by the arc shader up to "_Arc2".
    GameObject* arc = GameObject::Create("RadialFill", root.GetTransform());
    arc->GetTransform()->SetLocalPosition(Vector3{0.0f, 0.03f, 0.0f});
    static auto quad = MeshBuilder()
                           .Quad({-0.75f, 0.0f, -0.75f}, {-0.75f, 0.0f, 0.75f}, {0.75f, 0.0f, 0.75f},
                                 {0.75f, 0.0f, -0.75f}, Colors::white)
                           .Build();
    static auto arcMaterial = [] {
        auto m = std::make_shared<Material>("Progress arc", Color{1.0f, 1.0f, 1.0f, 0.8f}, RenderMode::Transparent);
        m->shader = ShaderKind::Arc;
        return m;
    }();
    arc->AddComponent<MeshRenderer>(quad, arcMaterial)->castShadows = false;
    arc->AddComponent<RadialFillPoint>();
}

// Each rival's grade, pace and, for a Normal one, how many objects it eats per hunt (tuned with the
// balancing lab). The two hunters score three times an object's points, so they go at the slowest
// pace and lead without running away from a good player; the Normal holes hunt in short bursts, so
// that a beginner keeps up with them; the wanderers go fast enough to find something.
struct RivalData {
    HoleIntelligence grade;
    float speed;
    int smartCount;
};
constexpr RivalData RIVALS[BATTLE_HOLE_COUNT - 1] = {
    {HoleIntelligence::Smart, 4.0f, 15}, {HoleIntelligence::Smart, 4.0f, 15}, {HoleIntelligence::Normal, 5.6f, 6},
    {HoleIntelligence::Normal, 5.4f, 5}, {HoleIntelligence::Normal, 5.2f, 4}, {HoleIntelligence::Idiot, 8.4f, 15},
    {HoleIntelligence::Idiot, 8.0f, 15}, {HoleIntelligence::Idiot, 7.6f, 15}};
// Each rival its own colour: the leaderboard's colour for its hole index.
constexpr uint32_t RIVAL_COLOURS[BATTLE_HOLE_COUNT - 1] = {0xff0000, 0xffb800, 0x64ff00, 0x00ffdd,
                                                           0xff00d3, 0x0007ff, 0x00ffa2, 0x7800ff};

void Rival(GameObject& root, int index) {
    auto* rival = root.AddComponent<HoleOpponentController>();
    HoleParts(root, *rival, index, false);
    const RivalData& data = RIVALS[index - 1];
    rival->holeIntell = data.grade;
    rival->speed = data.speed;
    rival->smartCount = data.smartCount;
    rival->holeColor = Colors::Hex(RIVAL_COLOURS[index - 1]);
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->acceleration = 20.0f;
    agent->updateRotation = false;
    // Wander points beyond the edge of town are driven to the nearest edge point instead of refused,
    // and a target falling through the ground is followed to where it went down.
    agent->destinationExtents = {40.0f, 200.0f, 40.0f};
}

} // namespace

void RegisterHoleTemplates() {
    Resources::Register("HolePrefabs/Player/Player", [](GameObject& root) { Player(root); });
    Resources::Register("HolePrefabs/Holes", [](GameObject& root) {
        // The holes start on a ring around the spawn point, the player's in the middle.
        for (int i = 0; i < BATTLE_HOLE_COUNT; i++) {
            GameObject* go = GameObject::Create(fmt::format("Hole{}", i), root.GetTransform());
            float angle = glm::radians(360.0f / (BATTLE_HOLE_COUNT - 1) * i);
            float radius = i == 0 ? 0.0f : HOLE_RING_RADIUS;
            go->GetTransform()->SetLocalPosition(Vector3{radius * std::sin(angle), 0.0f, radius * std::cos(angle)});
            if (i == 0)
                Player(*go);
            else
                Rival(*go, i);
        }
    });
}
