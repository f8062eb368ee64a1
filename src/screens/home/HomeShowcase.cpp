/*
 * Places the world model and the hole model under their holders, first in Start and again whenever
 * InitSkin or SetWorld is called. Both look up the new prefab, empty the holder and then
 * instantiate.
 */
#include "screens/home/HomeShowcase.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "services/save/DataGame.h"
#include "world/resources/HoleGameResources.h"
#include "world/resources/ScriptableSkinData.h"

namespace {
void Clear(Transform* holder) {
    // Each pass detaches child 0, so the count falls and the loop ends whether or not Destroy
    // removes the object at once.
    while (holder->GetChildCount() > 0) {
        GameObject* child = holder->GetChild(0)->GetGameObject();
        // Out of the holder at once, so the new model is the only child from this frame on.
        child->GetTransform()->SetParent(nullptr);
        Object::Destroy(child);
    }
}
} // namespace

void HomeShowcase::Awake() {
    instance = this;
}

void HomeShowcase::Start() {
    InitSkin(DataGame::GetCurrentHole());
    SetWorld();
}

void HomeShowcase::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
}

void HomeShowcase::InitSkin(int index) {
    Transform* holder = holeSkin.Get();
    if (!holder) {
        Debug::LogError("Home hole skin holder null!!!");
        return;
    }
    const ScriptableSkinData* skins = HoleGameResources::GetHoleSkinDatas();
    if (!skins)
        return;
    const Prefab* model = skins->GetItem(index);
    if (!model)
        return;
    // The holder is emptied only once the new model is known, so an index without a model leaves
    // the present skin standing.
    Clear(holder);
    Instantiate(model, holder);
}

void HomeShowcase::SetWorld() {
    Transform* holder = worldHolder.Get();
    if (!holder) {
        Debug::LogError("Home world holder null!!!");
        return;
    }
    const Prefab* model = HoleGameResources::GetWorldMainHome();
    if (!model)
        return;
    // As with the skin, a missing world prefab returns before this and keeps the old world on
    // show.
    Clear(holder);
    Instantiate(model, holder);
}
