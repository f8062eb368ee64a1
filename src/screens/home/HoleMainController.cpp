/*
 * Shows the hole model in a skin and animates its size together with the camera distance. Awake
 * records the starting scale and distance, and each growth target is computed from those two, not
 * from the current size, so repeated SizeUp calls do not add up. InitSkin swaps the model and
 * recolours the opening.
 */
#include "screens/home/HoleMainController.h"

#include "engine/camera/FramingTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/HoleOpening.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "services/save/DataGame.h"
#include "world/resources/HoleGameResources.h"
#include "world/resources/ScriptableSkinData.h"

void HoleMainController::Awake() {
    instance = this;
    oriScale = GetTransform()->GetLocalScale();
    oriCamDis = GetOriCamDist();
}

void HoleMainController::Start() {
    InitSkin(DataGame::GetCurrentHole());
}

void HoleMainController::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void HoleMainController::InitSkin(int index) {
    Transform* parent = holeSkin.Get();
    if (!parent)
        return;
    if (parent->GetChildCount() > 0)
        Object::Destroy(parent->GetChild(0)->GetGameObject());
    const ScriptableSkinData* table = HoleGameResources::GetHoleSkinDatas();
    if (!table || table->GetItemCount() == 0)
        return;
    // The random index is settled here so that the model and the rim colour below come from the
    // same skin.
    if (index < 0)
        index = Random::Range(0, table->GetItemCount());
    const Prefab* model = table->GetItem(index);
    if (!model)
        return;
    // The drawn opening's band takes the skin's colour.
    if (auto* opening = GetComponent<HoleOpening>()) {
        Color32 c = table->GetColor(index);
        // Colour bytes run from 0 to 255 and the rim takes 0 to 1, so 51 becomes 0.2; the rim is
        // drawn fully opaque.
        opening->rimColor = Color{c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, 1.0f};
    }
    GameObject* copy = Instantiate(model, parent);
    Vector3 local = copy->GetTransform()->GetLocalPosition();
    copy->GetTransform()->SetPosition(parent->GetPosition());
    copy->GetTransform()->SetLocalPosition(local);
}

void HoleMainController::SizeUp(int i) {
    // Two growths at once would both add their steps to the same scale and camera, so the running
    // one stops first.
    StopCoroutine(sizeUpIE);
    sizeUpIE = StartCoroutine(sizeUp(i, GROW_SECONDS));
}

float HoleMainController::GetCamDist() const {
    VirtualCamera* c = cam.Get();
    FramingTransposer* body = c ? c->GetTransposer() : nullptr;
    return body ? body->cameraDistance : 0.0f;
}

void HoleMainController::SetCamDist(float distance) {
    VirtualCamera* c = cam.Get();
    if (FramingTransposer* body = c ? c->GetTransposer() : nullptr)
        body->cameraDistance = distance;
}

Routine HoleMainController::sizeUp(int size, float time) {
    float f = datas ? datas->GetUpgradeFactor(UpgradeType::SizeUp) : 0.0f;
    float scaleTarget = oriScale.x;
    float camTarget = oriCamDis;
    for (int k = 0; k < size; k++) {
        scaleTarget += oriScale.x * f;
        camTarget += oriCamDis * f * CAMERA_SHARE;
    }
    float n = time / Time::fixedDeltaTime;
    // Steps are measured from the present scale and distance, so a growth that replaces another
    // carries on without a jump, and a lower level gives negative steps. With 0.5 s and a fixed
    // step of 0.02 s, n is 25.
    float scaleStep = (scaleTarget - GetTransform()->GetLocalScale().x) / n;
    float camStep = (camTarget - GetCamDist()) / n;
    while (time > 0.0f) {
        GetTransform()->SetLocalScale(GetTransform()->GetLocalScale() + Vector3{scaleStep});
        SetCamDist(GetCamDist() + camStep);
        time -= Time::fixedDeltaTime;
        co_await NextFrame{};
    }
}
