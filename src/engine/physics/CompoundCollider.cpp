/*
 * Builds one Bullet shape from a list of turned boxes. Edges reduces each box to three scaled
 * half-edge vectors, which serve both the bounds and the shape. Parts whose edges stay
 * perpendicular become Bullet boxes, the others convex hulls. The compound owns its parts, so
 * deleting it frees them all.
 */
#include "engine/physics/CompoundCollider.h"

#include "engine/physics/BulletConvert.h"

#include <array>
#include <cmath>
#include <memory>

namespace {
// The parts belong to the compound: the world deletes only the shape it was given.
class OwningCompoundShape : public btCompoundShape {
public:
    using btCompoundShape::btCompoundShape;
    ~OwningCompoundShape() override {
        for (int i = 0; i < getNumChildShapes(); i++)
            delete getChildShape(i);
    }
};

// Rotation comes first and scale second, so uneven scale can change the angles between the edges
// as well as their lengths.
std::array<Vector3, 3> Edges(const ColliderBox& b, const Vector3& scale) {
    Vector3 h = glm::abs(b.size) * 0.5f;
    return {scale * (b.rotation * Vector3{h.x, 0.0f, 0.0f}), scale * (b.rotation * Vector3{0.0f, h.y, 0.0f}),
            scale * (b.rotation * Vector3{0.0f, 0.0f, h.z})};
}

bool Square(const Vector3& a, const Vector3& b) {
    float la = glm::length(a), lb = glm::length(b);
    // Scaling by both lengths makes this a test of the cosine, independent of box size. A zero
    // edge passes too, which is why the caller also checks the lengths.
    return std::abs(glm::dot(a, b)) <= 1e-4f * la * lb;
}
} // namespace

void CompoundCollider::SetBoxes(std::vector<ColliderBox> value) {
    boxes = std::move(value);
    MarkShapeDirty();
}

Bounds CompoundCollider::LocalBounds() const {
    if (boxes.empty())
        return {center, center};
    Bounds out;
    bool first = true;
    for (const ColliderBox& b : boxes) {
        auto e = Edges(b, Vector3{1.0f});
        // The farthest corner on each axis is the sum of the absolute edges: a 2 x 2 x 2 box
        // turned 45 degrees about Y reaches about 1.414 on X and Z, and 1 on Y.
        Vector3 reach = glm::abs(e[0]) + glm::abs(e[1]) + glm::abs(e[2]);
        Bounds part{center + b.center - reach, center + b.center + reach};
        if (first)
            out = part;
        out.Encapsulate(part.min);
        out.Encapsulate(part.max);
        first = false;
    }
    return out;
}

btCollisionShape* CompoundCollider::BuildShape(const Vector3& scale, bool) const {
    // An empty list still yields a valid shape object, one that collides with nothing.
    if (boxes.empty())
        return new btEmptyShape();
    auto compound = std::make_unique<OwningCompoundShape>(true, static_cast<int>(boxes.size()));
    for (const ColliderBox& b : boxes) {
        auto e = Edges(b, scale);
        // Only the part's own centre is used; the collider's `center` is not built into the shape.
        Vector3 at = scale * b.center;
        Vector3 half{glm::length(e[0]), glm::length(e[1]), glm::length(e[2])};
        if (Square(e[0], e[1]) && Square(e[1], e[2]) && Square(e[0], e[2]) && half.x > 0 && half.y > 0 && half.z > 0) {
            // Still a box after scaling: its own fast routines apply.
            btMatrix3x3 basis(e[0].x / half.x, e[1].x / half.y, e[2].x / half.z, e[0].y / half.x, e[1].y / half.y,
                              e[2].y / half.z, e[0].z / half.x, e[1].z / half.y, e[2].z / half.z);
            compound->addChildShape(btTransform(basis, ToBt(at)), new btBoxShape(ToBt(glm::max(half, Vector3(1e-4f)))));
            continue;
        }
        // A turned box under uneven scale is sheared: the hull of its corners is exact.
        auto* hull = new btConvexHullShape();
        for (int i = 0; i < 8; i++) {
            Vector3 corner = ((i & 1) ? e[0] : -e[0]) + ((i & 2) ? e[1] : -e[1]) + ((i & 4) ? e[2] : -e[2]);
            // False puts off the bounds update, which is then done once after all eight corners.
            hull->addPoint(ToBt(corner), false);
        }
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(at)), hull);
    }
    // The caller takes ownership from here; until then the unique_ptr would free the compound and
    // its parts.
    return compound.release();
}
