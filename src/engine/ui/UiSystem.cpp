/*
 * Lays out, feeds and draws the UI. Before a frame the canvases are fitted and their layout groups
 * applied, then pointer events are routed; when the overlay is filled, layout runs again and the
 * graphics are drawn. Hit testing and drawing share one back-to-front walk, so the last match
 * under a finger is also the one drawn on top. Between down and up, a record per pointer id
 * remembers the pressed element, the scroller above it or the joystick. These are held as
 * references that are looked up again around callbacks, since a callback may destroy objects.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <optional>

namespace {
Vector2 ScreenSize() {
    return Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Rectangles that do not meet give an empty one, not nullopt, because Walk reads nullopt as no
// clipping at all. Spans 0..10 and 20..30 give a start of 20 and a width of 0.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    Vector2 lo = glm::max(a.Min(), b.Min()), hi = glm::min(a.Max(), b.Max());
    if (hi.x < lo.x || hi.y < lo.y)
        return Rect{lo.x, lo.y, 0.0f, 0.0f};
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Walks a canvas back to front, keeping the clip of masks above each object.
template <class F> void Walk(Transform* t, std::optional<Rect> clip, F&& visit) {
    // An inactive object ends its whole branch, and so does a visitor that returns false.
    GameObject* go = t->GetGameObject();
    if (!go->IsActiveInHierarchy())
        return;
    // A mask clips its own object as well as its children, and nested masks narrow the clip
    // further. A disabled mask leaves the outer clip as it is.
    if (auto* mask = go->GetComponent<RectMask>(); mask && mask->IsEnabled())
        if (auto* rt = go->GetComponent<RectTransform>())
            clip = clip ? Intersect(*clip, rt->GetScreenRect()) : rt->GetScreenRect();
    if (!visit(go, clip))
        return;
    // The clip is passed by value, so a mask in one child does not affect its siblings. Children
    // come after their parent and therefore lie on top of it.
    for (Transform* child : t->Children())
        Walk(child, clip, visit);
}

// Calls one method on the target's enabled handlers. The list is gathered before the first call,
// so callbacks can change the object's components without disturbing the loop.
template <class Handler>
void Send(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!target)
        return;
    // Handles, not pointers: a callback may destroy the object (or a handler) on the spot.
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    // The handler interface is cast across to Component because the reference needs one; the
    // interface pointer is kept beside it for the call itself.
    for (Handler* h : target->GetComponents<Handler>())
        if (auto* c = dynamic_cast<Component*>(h))
            handlers.emplace_back(c, h);
    for (auto& entry : handlers) {
        // Looked up just before the call: an earlier handler may have destroyed or disabled this
        // one.
        Component* c = entry.first.Get();
        Handler* h = entry.second;
        if (!c || !c->IsEnabled())
            continue;
        SafeCall(c, "pointer event", [&] { (h->*method)(data); });
    }
}

// A yes from one handler is enough to keep a press from turning into a scroll in Route.
bool HandlesDrag(const GameObject* go) {
    for (IPointerHandler* h : go->GetComponents<IPointerHandler>())
        if (h->HandlesDrag())
            return true;
    return false;
}

// True for an enabled handler of presses or of drags, so a scroll area counts as well as a button.
bool ReactsToPointers(const GameObject* go) {
    for (IPointerHandler* h : go->GetComponents<IPointerHandler>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsEnabled())
            return true;
    for (IDragHandler* d : go->GetComponents<IDragHandler>())
        if (auto* c = dynamic_cast<Component*>(d); c && c->IsEnabled())
            return true;
    return false;
}

// Looks only below the object, not at the object itself, and skips inactive branches.
bool HoldsPressable(const GameObject* go) {
    for (Transform* child : go->GetTransform()->Children()) {
        const GameObject* c = child->GetGameObject();
        if (c->IsActiveInHierarchy() && (ReactsToPointers(c) || HoldsPressable(c)))
            return true;
    }
    return false;
}

// Whether a graphic under the finger takes the touch (see Graphic): decorations do not.
bool TakesTouches(const Graphic* g) {
    if (g->blocksTouches)
        return true;
    const GameObject* go = g->GetGameObject();
    // Starts at the object itself and climbs, so an icon on a button or a picture inside a scroll
    // area takes the touch on behalf of what it belongs to.
    for (const Transform* t = go->GetTransform(); t; t = t->GetParent())
        if (ReactsToPointers(t->GetGameObject()))
            return true;
    // A panel around a button takes touches too, so a finger that misses the button does not reach
    // what lies beneath the panel.
    return HoldsPressable(go);
}

// The nearest active scroller wins, so with one scroll area inside another the inner one gets the
// drag.
GameObject* ScrollerAbove(GameObject* hit) {
    for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
        for (IDragHandler* d : t->GetGameObject()->GetComponents<IDragHandler>())
            if (auto* c = dynamic_cast<Component*>(d); c && c->IsActiveAndEnabled())
                return t->GetGameObject();
    return nullptr;
}
} // namespace

// Input is installed along with the UI because Route works from Input's pointer events. Calling
// this again returns the system that is already there.
UiSystem* UiSystem::Install(Engine& engine) {
    InputSystem::Install(engine);
    if (auto* existing = engine.GetSystem<UiSystem>())
        return existing;
    return engine.AddSystem<UiSystem>();
}

// Layout goes first so that touches are tested against rectangles that fit the current screen
// size.
void UiSystem::PreFrame() {
    Layout();
    Route();
}

// Canvases are fitted before their groups, which share out the space inside them.
void UiSystem::Layout() {
    Vector2 size = ScreenSize();
    for (Canvas* c : Canvas::RootCanvases()) {
        c->FitScreen(size);
        // Outer groups first (depth first order), so inner ones see their final size.
        for (LayoutGroup* g : c->GetGameObject()->GetComponentsInChildren<LayoutGroup>())
            if (g->IsEnabled())
                g->Apply();
    }
}

// Walks on after a match and lets later ones replace it, because later objects are drawn on top:
// for a button on a panel, the panel matches first and the button then takes its place.
GameObject* UiSystem::Raycast(Vector2 screen) const {
    GameObject* hit = nullptr;
    for (Canvas* canvas : Canvas::RootCanvases())
        Walk(canvas->GetTransform(), std::nullopt, [&](GameObject* go, const std::optional<Rect>& clip) {
            // A branch that lets pointers through, or is faded out completely, catches nothing: an
            // invisible widget must not stop the joystick.
            for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
                if (g->IsEnabled() && (!g->blocksRaycasts || g->alpha <= 0.0f))
                    return false;
            // The part of an element cut off by a mask cannot be pressed, such as a list row
            // scrolled past the edge.
            if (clip && !clip->Contains(screen))
                return true;
            for (Graphic* g : go->GetComponents<Graphic>())
                if (g->IsEnabled() && g->raycastTarget)
                    if (auto* rt = go->GetComponent<RectTransform>();
                        rt && rt->ContainsScreenPoint(screen) && TakesTouches(g)) {
                        hit = go;
                        break;
                    }
            return true;
        });
    return hit;
}

// Climbs from the topmost hit to the nearest object with a pointer handler. Null can mean that
// nothing was hit or that a plain panel was; Route tells these apart by calling Raycast as well.
GameObject* UiSystem::HandlerAt(Vector2 screen) const {
    GameObject* hit = Raycast(screen);
    for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
        if (!t->GetGameObject()->GetComponents<IPointerHandler>().empty())
            return t->GetGameObject();
    return nullptr;
}

FloatingJoystick* UiSystem::JoystickAt(Vector2 screen) const {
    for (FloatingJoystick* j : FindObjectsOfType<FloatingJoystick>())
        if (j->ContainsScreenPoint(screen))
            return j;
    return nullptr;
}

void UiSystem::Route() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        PointerEventData data;
        data.pointerId = e.pointerId;
        data.position = e.position;
        switch (e.kind) {
        case PointerEvent::Kind::Down: {
            Press press;
            press.pressPosition = e.position;
            GameObject* hit = Raycast(e.position);
            GameObject* target = HandlerAt(e.position);
            // Remembered even when a button is the target, so a drag that begins on the button can
            // still scroll the list around it.
            press.scroller = ScrollerAbove(hit);
            if (target) {
                press.target = target;
                data.pressPosition = e.position;
                data.pressed = target;
                presses[e.pointerId] = press;
                Send(target, data, &IPointerHandler::OnPointerDown);
            } else if (!hit) {
                // Nothing in the UI took the touch, so a joystick whose zone contains the point
                // may have it.
                if (FloatingJoystick* j = JoystickAt(e.position)) {
                    press.joystick = j;
                    j->PointerDown(e.pointerId, e.position);
                }
                presses[e.pointerId] = press;
            } else {
                presses[e.pointerId] = press; // a panel took it: nothing below reacts
            }
            break;
        }
        case PointerEvent::Kind::Move: {
            auto it = presses.find(e.pointerId);
            // A pointer that moves without a recorded press, such as a hovering mouse, is ignored.
            if (it == presses.end())
                break;
            Press& press = it->second;
            data.pressPosition = press.pressPosition;
            data.pressed = press.target.Get();
            GameObject* scroller = press.scroller.Get();
            GameObject* target = press.target.Get();
            // A target that handles drags itself, such as a slider in a list, keeps the press
            // however far the finger moves.
            if (!press.dragging && scroller && (!target || !HandlesDrag(target)) &&
                glm::length(e.position - press.pressPosition) > IDragHandler::DRAG_THRESHOLD) {
                // The press turns into a scroll: the pressed element lets go without a click.
                if (target)
                    Send(target, data, &IPointerHandler::OnPointerUp);
                // With the target cleared, lifting the finger later sends it neither a second
                // release nor a click.
                press.target.Reset();
                press.dragging = true;
                // The drag begins at the point of the press, and the same move then goes on to
                // OnDrag with the current position, so the distance covered before the threshold
                // is not lost.
                PointerEventData begin = data;
                begin.position = press.pressPosition;
                Send(scroller, begin, &IDragHandler::OnBeginDrag);
            }
            if (press.dragging) {
                Send(scroller, data, &IDragHandler::OnDrag);
            } else if (target) {
                Send(target, data, &IPointerHandler::OnDrag);
            }
            if (FloatingJoystick* j = press.joystick.Get())
                j->PointerMove(e.pointerId, e.position);
            break;
        }
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel: {
            auto it = presses.find(e.pointerId);
            if (it == presses.end())
                break;
            // The record is copied and erased before any callback runs, so the code below does not
            // depend on the map while handlers are at work.
            Press press = it->second;
            presses.erase(it);
            data.pressPosition = press.pressPosition;
            data.pressed = press.target.Get();
            if (GameObject* target = press.target.Get()) {
                Send(target, data, &IPointerHandler::OnPointerUp);
                target = press.target.Get(); // the release may have destroyed it
                // A click needs a real release, not a cancel, on a target that is still active and
                // still the handler under the finger. Sliding off a button before letting go
                // therefore gives no click.
                if (target && e.kind == PointerEvent::Kind::Up && target->IsActiveInHierarchy() &&
                    HandlerAt(e.position) == target)
                    Send(target, data, &IPointerHandler::OnPointerClick);
            }
            // A cancelled pointer ends the scroll as well, so OnBeginDrag gets its matching end.
            if (press.dragging)
                if (GameObject* scroller = press.scroller.Get())
                    Send(scroller, data, &IDragHandler::OnEndDrag);
            if (FloatingJoystick* j = press.joystick.Get())
                j->PointerUp(e.pointerId);
            break;
        }
        }
    }
}

void UiSystem::FillOverlay(OverlayBatch& batch, int screenWidth, int screenHeight) {
    // Laid out again because the frame's own work may have changed sizes or added elements since
    // PreFrame.
    Layout();
    UiPainter painter(batch, screenWidth, screenHeight, ScreenSize());
    for (Canvas* canvas : Canvas::RootCanvases())
        Walk(canvas->GetTransform(), std::nullopt, [&](GameObject* go, const std::optional<Rect>& clip) {
            float alpha = CanvasGroup::AlphaOf(go);
            // A fully faded object ends the branch, so its children are neither visited nor drawn.
            if (alpha <= 0.0f)
                return false;
            // Runs before this object's graphics draw, so they can show the button's look in the
            // same frame.
            for (Button* b : go->GetComponents<Button>())
                b->ApplyLook();
            for (Graphic* g : go->GetComponents<Graphic>()) {
                if (!g->IsEnabled())
                    continue;
                // A null clip means unclipped. The pointer refers to the walk's own rectangle,
                // which lives until this visit returns.
                painter.Begin(go->GetTransform()->LocalToWorldMatrix(), alpha, clip ? &*clip : nullptr);
                SafeCall(g, "Draw", [&] { g->Draw(painter); });
            }
            return true;
        });
}
