#include "world/cameras/CustomOffscreenIndicator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomTarget.h"
#include "world/state/MatchContext.h"
#include "world/state/MatchState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

void CustomOffscreenIndicator::Awake() {
    cam = Camera::Main();
    FitScreen();
}

void CustomOffscreenIndicator::FitScreen() {
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    screenCentre = Vector3{w / 2.0f, h / 2.0f, 0.0f};
    screenBounds = Vector3{w / 2.0f * screenBoundOffset, h / 2.0f * screenBoundOffset, 0.0f};
    if (topBar <= 0.0f)
        return;
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    float top = std::min(screenCentre.y + screenBounds.y, h - topBar * (canvas ? canvas->GetScaleFactor() : 1.0f));
    float bottom = screenCentre.y - screenBounds.y;
    if (top <= bottom)
        return;
    screenCentre.y = (top + bottom) / 2.0f;
    screenBounds.y = (top - bottom) / 2.0f;
}

Vector3 CustomOffscreenIndicator::GetScreenPosition(const Camera* camera, const Vector3& worldPosition) {
    return camera->WorldToScreenPoint(worldPosition);
}

void CustomOffscreenIndicator::GetArrowIndicatorPositionAndAngle(Vector3& screenPosition, float& angle,
                                                                 const Vector3& screenCentre,
                                                                 const Vector3& screenBounds) {
    screenPosition -= screenCentre;
    // Behind the camera the projection comes out mirrored; mirror it back.
    if (screenPosition.z < 0.0f)
        screenPosition *= -1.0f;
    angle = std::atan2(screenPosition.y, screenPosition.x);
    float slope = std::tan(angle);
    float x = screenPosition.x > 0.0f ? screenBounds.x : -screenBounds.x;
    float y = slope * x;
    if (y > screenBounds.y)
        screenPosition = Vector3{screenBounds.y / slope, screenBounds.y, 0.0f};
    else if (y < -screenBounds.y)
        screenPosition = Vector3{-screenBounds.y / slope, -screenBounds.y, 0.0f};
    else
        screenPosition = Vector3{x, y, 0.0f};
    screenPosition += screenCentre;
    screenPosition.z = 0.0f;
}

bool CustomOffscreenIndicator::OnSideEdge(const Vector3& p, const Vector3& centre, const Vector3& bounds) {
    return std::abs(std::abs(p.x - centre.x) - bounds.x) < std::abs(std::abs(p.y - centre.y) - bounds.y);
}

Vector3 CustomOffscreenIndicator::SpreadAlongEdge(Vector3 p, const std::vector<Vector3>& taken, float gap,
                                                  const Vector3& centre, const Vector3& bounds, float alongMax) {
    if (gap <= 0.0f)
        return p;
    // On a side edge the arrow slides up and down it, on the top or bottom edge across it.
    bool side = OnSideEdge(p, centre, bounds);
    // How close the nearest taken place comes, measured the way the gap is.
    auto nearest = [&](const Vector3& q) {
        float d = std::numeric_limits<float>::max();
        for (const Vector3& t : taken)
            d = std::min(d, std::max(std::abs(t.x - q.x), std::abs(t.y - q.y)));
        return d;
    };
    float lo = side ? centre.y - bounds.y : centre.x - bounds.x;
    float hi = std::max(lo, std::min(alongMax, side ? centre.y + bounds.y : centre.x + bounds.x));
    float start = side ? p.y : p.x;
    // The nearest free place, trying one step further each way in turn; on a crowded edge, the
    // place that crowds the others least.
    Vector3 best = p;
    float bestRoom = -1.0f;
    for (int step = 0; step <= 2 * MAX_SPREAD_STEPS; step++) {
        float offset = gap * static_cast<float>((step + 1) / 2) * (step % 2 ? 1.0f : -1.0f);
        float along = std::clamp(start + offset, lo, hi);
        Vector3 q = side ? Vector3{p.x, along, p.z} : Vector3{along, p.y, p.z};
        float room = nearest(q);
        if (room >= gap)
            return q;
        if (room > bestRoom) {
            bestRoom = room;
            best = q;
        }
    }
    return best;
}

Vector3 CustomOffscreenIndicator::KeepOutOfCorner(Vector3 p, Vector2 corner, const Vector3& centre,
                                                  const Vector3& bounds) {
    float left = static_cast<float>(Screen::width) - corner.x, below = static_cast<float>(Screen::height) - corner.y;
    if (corner.x <= 0.0f || corner.y <= 0.0f || p.x <= left || p.y <= below)
        return p;
    if (OnSideEdge(p, centre, bounds))
        p.y = std::max(below, centre.y - bounds.y); // down the right edge
    else
        p.x = std::max(left, centre.x - bounds.x); // along the top edge to the left
    return p;
}

bool CustomOffscreenIndicator::IsTargetVisible(const Vector3& p) {
    return p.z > 0.0f && p.x > 0.0f && p.y > 0.0f && p.x < static_cast<float>(Screen::width) &&
           p.y < static_cast<float>(Screen::height);
}

void CustomOffscreenIndicator::LateUpdate() {
    CustomIndicator* widget = indicator.Get();
    if (!widget || !target || !cam) {
        if (!reportedMissing)
            Debug::LogError(!widget   ? "CustomOffscreenIndicator: indicator null!!!"
                            : !target ? "CustomOffscreenIndicator: target null!!!"
                                      : "CustomOffscreenIndicator: camera null!!!");
        reportedMissing = true;
        return;
    }
    FitScreen();
    MatchState* match = MatchState::instance.Get();
    widget->SetCanvas(match && match->isMove ? 1.0f : 0.0f);
    Vector3 screen = GetScreenPosition(cam.Get(), target->GetTransform()->GetPosition());
    float angle = 0.0f;
    GetArrowIndicatorPositionAndAngle(screen, angle, screenCentre, screenBounds);
    // Arrows placed earlier in this frame are kept clear of, so that several rivals off the same
    // side each get their own place (and their names stay readable).
    MatchContext& context = MatchContext::Current();
    std::vector<Vector3>& placed = context.markersPlaced;
    if (context.markersFrame != Time::frameCount) {
        placed.clear();
        context.markersFrame = Time::frameCount;
    }
    // The spacing is in the HUD's own units; the arrows stand in screen pixels.
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    float gap = spacing * scale;
    Vector2 corner = topRightCorner * scale;
    screen = KeepOutOfCorner(screen, corner, screenCentre, screenBounds);
    // Spread along the right edge only below the corner, along the top edge only left of it.
    float alongMax = std::numeric_limits<float>::max();
    if (corner.x > 0.0f && corner.y > 0.0f) {
        bool side = OnSideEdge(screen, screenCentre, screenBounds);
        if (side && screen.x > screenCentre.x)
            alongMax = static_cast<float>(Screen::height) - corner.y;
        else if (!side && screen.y > screenCentre.y)
            alongMax = static_cast<float>(Screen::width) - corner.x;
    }
    screen = SpreadAlongEdge(screen, placed, gap, screenCentre, screenBounds, alongMax);
    placed.push_back(screen);
    widget->SetArrowRotation(Quat::Euler(0.0f, 0.0f, angle * Mathf::Rad2Deg));
    widget->SetTextRotation(Quat::Identity());
    widget->GetTransform()->SetPosition(screen);
}
