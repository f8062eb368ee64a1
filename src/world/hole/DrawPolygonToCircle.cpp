/*
 * Replaces the outline's paths with a regular polygon around its local origin, once at start and
 * again on each Draw call.
 */
#include "world/hole/DrawPolygonToCircle.h"

#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

void DrawPolygonToCircle::Start() {
    if (PolygonCollider2D* poly = polyCollider.Get(); poly && poly->GetTotalPointCount() > 0)
        poly->SetPathCount(0);
    Draw();
}

void DrawPolygonToCircle::Draw() {
    PolygonCollider2D* poly = polyCollider.Get();
    if (!poly)
        return;
    Path2D points;
    points.reserve(static_cast<size_t>(std::max(0, pointToDraw)));
    for (int i = 0; i < pointToDraw; i++) {
        // The first point is not repeated at the end: 4 points at radius 2 give about (2,0),
        // (0,2), (-2,0), (0,-2).
        double angle = 360.0 / pointToDraw * i * 3.14159265358979323846 / 180.0;
        points.emplace_back(static_cast<float>(std::cos(angle)) * radius, static_cast<float>(std::sin(angle)) * radius);
    }
    poly->SetPathCount(1);
    poly->SetPath(0, std::move(points));
}
