#pragma once

#include "content/city/CityLayers.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

class Collider;
class GameObject;
class HoleController;
class Obstacle;
class PhysicsWorld;
class ScriptableHoleData;

// A small town made by code for tests and benchmarks: a flat ground, swallowable boxes and
// cylinders, and up to nine holes, each with its trigger, rim, bottom sensor and private ground copy.
class TestLevel {
public:
    static constexpr float GROUND_HALF = 40.0f;
    static constexpr int MAX_HOLES = 9;
    // Layers of the level besides "Obstacle" and "ObstacleInHole".
    static constexpr const char* GROUND_LAYER = CityLayers::GROUND;
    static constexpr const char* HOLE_LAYER = CityLayers::HOLE;
    static constexpr const char* HOLE_BODY_LAYER = CityLayers::HOLE_BODY;

    // Names the layers and sets which of them meet; needs the physics world installed.
    static void ConfigurePhysics();

    // Half the side of the square ground outline that each hole's private ground copy is cut from.
    float groundHalf = GROUND_HALF;
    GameObject* ground = nullptr;
    Collider* groundCollider = nullptr;
    std::vector<HoleController*> holes;
    std::vector<Obstacle*> obstacles;

    // The ground alone, a square of 2 x `half` (call ConfigurePhysics first).
    void BuildGround(float half = GROUND_HALF);
    // A hole of the given local scale at (x, 0, z). `playerNum` picks the ground copy's path.
    HoleController* AddHole(const Vector3& position, float scale, const ScriptableHoleData* data,
                            const std::string& name = "Hole", int playerNum = 0);
    // A box resting on the ground with its centre above (x, z).
    Obstacle* AddBox(const Vector3& position, const Vector3& size, int points = 1, const std::string& name = "Box");
    // An upright cylinder resting on the ground.
    Obstacle* AddCylinder(const Vector3& position, float radius, float height, int points = 1,
                          const std::string& name = "Cylinder");
    // A person walking a path: a 1 x 2 x 1 box with a path follower and its animation switch.
    Obstacle* AddWalker(const Vector3& position, const std::string& name = "Walker");
    // A few dozen assorted boxes and cylinders on a grid, seeded for repeatable runs.
    void ScatterTown(int count, unsigned seed, float spacing = 3.0f);
};
