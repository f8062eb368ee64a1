#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;
struct Prefab;

// What every world's movers share: walkers in parts that swing their limbs as they follow a path, and
// vehicles that drive one, each a swallowable prop with its points. A world gives the looks, the
// paths and the pace. Movers change their transform every frame: they are never baked into static
// batches.
namespace WorldMovers {

// A walker's parts, each hung where a person's is: the body from the ground up, the legs from the hip
// and the arms from the shoulder (the kit's person measures).
struct WalkerLook {
    std::shared_ptr<Mesh> body, leg, arm;
    int points = 1;
};
void BuildWalker(GameObject& root, const WalkerLook& look, float speed, float pace);
// A one-piece mover on `mesh`, worth `points`, driving at `speed`.
void BuildVehicle(GameObject& root, const std::shared_ptr<Mesh>& mesh, int points, float speed);
// Keeps a template for the program's life and hands out its address.
const Prefab* Keep(std::string path, std::function<void(GameObject&)> build);

// The point `radius` from the origin at `degrees` clockwise from +Z, seen from above: the round
// worlds are laid out by it.
Vector3 Polar(float radius, float degrees);

// A closed path's corners, seen from above.
struct Loop {
    std::vector<Vector3> points;
};
// Points every `step` from a to b (a included, b left out), so long straights stay straight.
void Straight(std::vector<Vector3>& out, const Vector3& a, const Vector3& b, float step);
// A rectangle with rounded corners, anticlockwise seen from above (or clockwise when reversed).
Loop RoundedRectangle(float minX, float maxX, float minZ, float maxZ, float corner, float step, bool reversed);
// A circle round `centre`, one point every `step` metres, starting (where movers enter) at `start`
// degrees as Polar counts them; anticlockwise seen from above when reversed.
Loop Circle(const Vector3& centre, float radius, float step, bool reversed, float start = 0.0f);
// Out along one side of the line from a to b, `offset` to its right, round the end and back along the
// other side: a two-way road or walk as one loop.
Loop OutAndBack(const Vector3& a, const Vector3& b, float offset, float step);

// The spline path objects of `loops` under a new "`name`" object, named "`name`{i}".
GameObject* Paths(Transform* parent, const std::string& name, const std::vector<Loop>& loops);

// A world's life under one "Ambience" object: walkers spaced along their walks from the first frame,
// and vehicles entering their lanes one at a time.
struct Ambience {
    std::vector<Loop> walks;
    std::vector<const Prefab*> walkers;
    float walkSpacing = 9.0f;
    std::vector<Loop> lanes;
    std::vector<const Prefab*> vehicles;
    int maxVehicles = 40;
    float vehicleRate = 1.5f;
};
inline constexpr const char* ROOT = "Ambience";
GameObject* Build(const Ambience& ambience, Transform* parent = nullptr);

} // namespace WorldMovers
