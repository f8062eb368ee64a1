#pragma once

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/FilledShape.h"

// The common case of a hole's ground patch: one convex opening strictly inside one convex outline.
// The ring between them is stitched like a rotating caliper: both outlines' edges are merged by the
// direction of their outward normals. Each outline edge then meets the opening's vertex furthest
// out in its direction, and each opening edge meets the outline vertex furthest out in its own: a
// triangle that always faces the right way and never reaches into the opening, whatever the shapes'
// proportions, so corners need no special case. Returns false (leaving `mesh` alone) when the
// shapes do not fit or a triangle comes out folded, so that the general triangulation decides.
bool StitchRing(const Path2D& outer, const Path2D& inner, CollisionMesh& mesh);
