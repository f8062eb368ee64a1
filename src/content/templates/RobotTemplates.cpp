/*
 * Builds the robot boss: jointed parts under a scaled model, with the collider, kinematic body,
 * animator and controller on the root. The animator's clips find the parts by path from that root,
 * so renaming or moving a part means changing the clips as well. The controller receives the light
 * ball, skin, data and animator directly.
 */
#include "content/templates/RobotTemplates.h"

#include "bossfight/robot/RobotController.h"
#include "bossfight/robot/ScriptableRobotData.h"
#include "content/kit/BossEffects.h"
#include "content/kit/RobotParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The parts are modelled 28 tall; the robot towers a little more over the town.
constexpr float ROBOT_MODEL_SCALE = 1.3f;

// The position is local to the parent and is the joint the clips turn the part around.
GameObject* Part(const char* name, Transform* parent, const Vector3& at, std::shared_ptr<Mesh> mesh,
                 const std::shared_ptr<Material>& skin) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(at);
    go->AddComponent<MeshRenderer>(std::move(mesh), skin);
    return go;
}

void BuildRobot(GameObject& root) {
    root.tag = "Robot";
    // Each robot dresses its own material in its level's skin.
    auto skin = std::make_shared<Material>("RobotSkin", Colors::white);

    GameObject* model = GameObject::Create("Model", root.GetTransform());
    // Lowers the model so that its feet are 5 below the root, the height at which the root comes
    // to rest above the ground.
    model->GetTransform()->SetLocalPosition(Vector3{0.0f, -ROBOT_STAND_HEIGHT, 0.0f});
    model->GetTransform()->SetLocalScale(Vector3{ROBOT_MODEL_SCALE});
    Transform* m = model->GetTransform();
    // The same 12 as BODY_AT in the clips, whose Move curves overwrite this position.
    GameObject* body = Part("Body", m, Vector3{0.0f, 12.0f, 0.0f}, RobotParts::Body(), skin);
    Transform* b = body->GetTransform();
    Part("Head", b, Vector3{0.0f, 11.4f, 0.0f}, RobotParts::Head(), skin);
    Part("ArmL", b, Vector3{-6.0f, 10.0f, 0.0f}, RobotParts::Arm(), skin);
    GameObject* armR = Part("ArmR", b, Vector3{6.0f, 10.0f, 0.0f}, RobotParts::Arm(), skin);
    // A child of the right arm, so the arm's curve swings it without one of its own.
    Part("Sword", armR->GetTransform(), Vector3{0.0f, -10.2f, 0.8f}, RobotParts::Sword(), skin);
    Part("LegL", m, Vector3{-2.4f, 12.0f, 0.0f}, RobotParts::Leg(), skin);
    Part("LegR", m, Vector3{2.4f, 12.0f, 0.0f}, RobotParts::Leg(), skin);

    GameObject* ball = BossEffects::LightBall(b, 2.4f);
    ball->GetTransform()->SetLocalPosition(Vector3{0.0f, 19.0f, 3.0f});
    ball->SetActive(false);

    // One block from the feet to just over the head: the fight's aim points (25 to 30 above the
    // robot's origin) lie inside it.
    auto* collider = root.AddComponent<BoxCollider>();
    collider->SetSize(Vector3{16.0f, 37.0f, 10.0f});
    // Half the box's height, lowered like the model: the centre is at 13.5 and the box reaches
    // from -5 to 32 around the root.
    collider->center = Vector3{0.0f, 18.5f - ROBOT_STAND_HEIGHT, 0.0f};
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);

    auto* animator = root.AddComponent<Animator>();
    animator->controller = RobotAnimatorController();

    auto* robot = root.AddComponent<RobotController>();
    robot->lightBall = ball;
    // The very material the parts use, so one change to it shows on the whole robot.
    robot->skinMat = skin;
    robot->robotDatas = ScriptableRobotData::Default();
    robot->anim = animator;
}

} // namespace

void RegisterRobotTemplates() {
    Resources::Register(ROBOT_PATH, BuildRobot);
}
