/*
 * Keeps the enabled canvases in one shared list and fits root canvases to the screen. Enabling
 * appends a canvas with a rising stamp and disabling erases it; RootCanvases filters that list and
 * sorts it back to front. FitScreen centres, scales and sizes a root canvas, and lays it out again
 * only when a value changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
// The list is built on first use, so it exists whatever order static objects are initialised in.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t nextStamp = 1;
} // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>())
        Debug::LogError(
            fmt::format("Canvas {} has no RectTransform: it cannot lay out its screen", GetGameObject()->name));
    FitScreen(Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

void Canvas::OnEnable() {
    // A canvas that is enabled again gets a newer stamp, so it moves in front of others with the
    // same sortingOrder.
    enableStamp = nextStamp++;
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

bool Canvas::IsRoot() const {
    Transform* parent = GetTransform()->GetParent();
    // The search starts at the parent, so the canvas does not find itself.
    return !parent || !parent->GetGameObject()->GetComponentInParent<Canvas>();
}

void Canvas::FitScreen(Vector2 screenSize) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsRoot())
        return;
    auto* scaler = GetComponent<CanvasScaler>();
    float newScale = scaler ? scaler->ScaleFor(screenSize) : 1.0f;
    // The size below is divided by this scale, so it must stay positive.
    if (newScale <= 0.0f)
        newScale = 1.0f;
    rt->drivenByCanvas = true;
    // Unchanged values are not written, so the UI below does not count as moved every frame.
    Transform* t = GetTransform();
    if (t->GetPosition() != Vector3{screenSize * 0.5f, 0.0f})
        t->SetPosition(Vector3{screenSize * 0.5f, 0.0f});
    if (t->GetRotation() != Quat::Identity())
        t->SetRotation(Quat::Identity());
    if (t->GetLocalScale() != Vector3{newScale, newScale, 1.0f})
        t->SetLocalScale(Vector3{newScale, newScale, 1.0f});
    // fittedScreen starts at -1, so the first fit on a real screen counts as a change.
    bool changed = newScale != scale || screenSize != fittedScreen;
    scale = newScale;
    fittedScreen = screenSize;
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2{0.5f};
    // The size is in canvas units: a 540 x 960 screen at scale 0.5 gives 1080 x 1920.
    Vector2 size = screenSize / newScale;
    if (changed || rt->sizeDelta != size) {
        rt->sizeDelta = size;
        rt->ApplyLayout();
    }
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->IsActiveAndEnabled() && c->IsRoot())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->enableStamp < b->enableStamp;
    });
    return out;
}
