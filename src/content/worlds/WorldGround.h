#pragma once

#include "content/kit/MeshBuilder.h"

// Flat pieces of a level's ground, all facing up.
namespace WorldGround {
// A four-cornered face seen from above, whatever the order of its corners.
void FlatUp(MeshBuilder& b, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, const Color& c);
// A disc around `center` at height y.
void Disc(MeshBuilder& b, Vector3 center, float radius, float y, const Color& c, int segments = 48);
// A band between two radii around `center` at height y.
void Band(MeshBuilder& b, Vector3 center, float inner, float outer, float y, const Color& c, int segments = 64);
// A strip `width` wide from `from` to `to` at height y.
void Strip(MeshBuilder& b, Vector3 from, Vector3 to, float width, float y, const Color& c);
} // namespace WorldGround
